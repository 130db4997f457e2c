// Opening, reading and finding data files.
#include "console/files/data_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <string>
#include <utility>

namespace console {

namespace {

// Opens data files and hands out their bytes. A path is opened first and judged afterwards by
// fstat on the descriptor, so the check applies to the very file that will be read; a refused file
// leaves its reason in the object. Reading goes block by block under a caller's limit. The search
// tries the exact name before names that differ only in case.
bool same_but_case(std::string_view a, std::string_view b) {
    // Folds ASCII letters only, 'A' (65) to 'a' (97); bytes above 127 must match exactly, whatever
    // the locale.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

// The names in `folder` that differ from `name` only in case, in byte order.
std::vector<std::string> names_but_case(const std::filesystem::path& folder,
                                        std::string_view name) {
    std::vector<std::string> found;
    const std::unique_ptr<DIR, int (*)(DIR*)> directory(::opendir(folder.c_str()), ::closedir);
    if (!directory) {
        return found;
    }
    while (const dirent* entry = ::readdir(directory.get())) {
        if (same_but_case(entry->d_name, name) && entry->d_name != name) {
            found.emplace_back(entry->d_name);
        }
    }
    // readdir gives no fixed order, so sorting keeps the caller's choice of the first name the
    // same on each run.
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace

// O_NONBLOCK keeps the open of a FIFO with no writer (or of a terminal)
// from waiting; a regular file reads the same with or without it.
DataFile::DataFile(const std::filesystem::path& path, FinalLink link) {
    const int no_link = link == FinalLink::refuse ? O_NOFOLLOW : 0;
    Descriptor descriptor(
        ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | no_link));
    if (!descriptor.is_open()) {
        // A socket cannot be opened at all; it is there, but no file.
        struct stat status {};
        // ELOOP under refuse is how O_NOFOLLOW reports a link as the last part of the path. Other
        // failures, a denied permission included, count as missing.
        const bool there_but_no_file =
            (errno == ENXIO && ::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) ||
            (errno == ELOOP && link == FinalLink::refuse);
        m_failure = there_but_no_file ? DataFileFailure::not_regular : DataFileFailure::missing;
        return;
    }
    adopt(std::move(descriptor));
}

DataFile DataFile::adopting(int descriptor) {
    DataFile file;
    Descriptor owned(descriptor);
    // The descriptor may have been read from already, so it is rewound; one that cannot seek, such
    // as a pipe, is not adopted.
    if (owned.is_open() && ::lseek(owned.get(), 0, SEEK_SET) == 0) {
        file.adopt(std::move(owned));
    }
    return file;
}

void DataFile::adopt(Descriptor descriptor) {
    if (::fstat(descriptor.get(), &m_status) != 0 || !S_ISREG(m_status.st_mode)) {
        m_failure = DataFileFailure::not_regular;
        return;
    }
    m_descriptor = std::move(descriptor);
    m_failure = DataFileFailure::none;
}

// Zero means end of file for a non-empty buffer, nullopt a real error; a read interrupted by a
// signal is repeated.
std::optional<std::size_t> DataFile::read_some(std::span<unsigned char> buffer) {
    for (;;) {
        const ssize_t count = ::read(m_descriptor.get(), buffer.data(), buffer.size());
        if (count >= 0) {
            return static_cast<std::size_t>(count);
        }
        if (errno != EINTR) {
            return std::nullopt;
        }
    }
}

ReadOutcome read_up_to(DataFile& file, std::size_t limit, std::vector<unsigned char>& data) {
    data.clear();
    if (file.size() > limit) {
        return ReadOutcome::too_large;
    }
    unsigned char block[4096];
    for (;;) {
        const std::optional<std::size_t> count = file.read_some(block);
        if (!count) {
            return ReadOutcome::failed;
        }
        if (*count == 0) {
            return ReadOutcome::complete;
        }
        // Catches a file that outgrows its earlier size: with a limit of 5000 and 6000 bytes to
        // read, the first 4096 stay in `data` and the next 1904 are refused. Exactly 5000 would
        // pass.
        if (data.size() + *count > limit) {
            return ReadOutcome::too_large;
        }
        data.insert(data.end(), block, block + *count);
    }
}

bool entry_present(const std::filesystem::path& path) {
    struct stat status {};
    // Errors such as a denied permission count as present, so another spelling never stands in for
    // a file that could not be examined.
    return ::stat(path.c_str(), &status) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

std::optional<std::filesystem::path> find_data_file(const std::filesystem::path& folder,
                                                    std::string_view name) {
    if (folder.empty()) {
        return std::nullopt;
    }
    const std::filesystem::path exact = folder / name;
    if (entry_present(exact)) {
        return exact;
    }
    const std::vector<std::string> others = names_but_case(folder, name);
    // With no match the exact path is returned for the caller to find missing; of DATA.TXT and
    // Data.txt the first wins, as 'A' sorts before 'a'.
    return others.empty() ? exact : folder / others.front();
}

}  // namespace console
