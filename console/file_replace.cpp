// Replacing a file's contents by rename, or in place.
#include "console/file_replace.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "console/error_stop.h"

namespace console {

namespace {

[[noreturn]] void write_failure(int error_number, const std::string& location) {
    throw ErrorStop(std::strerror(error_number), location);
}

std::string copy_prefix(const std::filesystem::path& target) {
    return "." + target.filename().string() + ".";
}

bool write_all(int descriptor, const std::vector<unsigned char>& data) {
    std::size_t written = 0;
    while (written < data.size()) {
        const ssize_t count = ::write(descriptor, data.data() + written, data.size() - written);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            errno = count == 0 ? EIO : errno;
            return false;
        }
        written += static_cast<std::size_t>(count);
    }
    return true;
}

// The permissions a new file gets: those of the file it replaces, or, for
// a file made for the first time, those the user's umask leaves. The umask
// can only be read by setting it; nothing else makes files meanwhile.
mode_t mode_for(const std::filesystem::path& target) {
    struct stat previous {};
    if (::stat(target.c_str(), &previous) == 0 && S_ISREG(previous.st_mode)) {
        return previous.st_mode & 07777;
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return 0666 & ~mask;
}

// The folder's entry for the new file reaches the disk too, so that after
// a power cut the folder holds the old file or the new one.
void flush_folder(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

enum class Placed { done, folder_refused };

// A failure before the rename removes the unfinished copy. A folder that
// takes the new file but will not let it replace the old one (a sticky
// folder, where only a file's owner may replace it) is told to the caller.
Placed place_by_rename(const std::filesystem::path& target, const std::vector<unsigned char>& data,
                       const std::string& location) {
    std::string name = (target.parent_path() / (copy_prefix(target) + "XXXXXX")).string();
    const int descriptor = ::mkostemp(name.data(), O_CLOEXEC);
    if (descriptor < 0) {
        write_failure(errno, location);
    }
    const auto abandon = [&] {
        const int error_number = errno;
        ::close(descriptor);
        ::unlink(name.c_str());
        errno = error_number;
    };
    if (::fchmod(descriptor, mode_for(target)) != 0 || !write_all(descriptor, data) ||
        ::fsync(descriptor) != 0) {
        abandon();
        write_failure(errno, location);
    }
    ::close(descriptor);
    if (std::rename(name.c_str(), target.c_str()) != 0) {
        const int error_number = errno;
        ::unlink(name.c_str());
        if (error_number == EPERM || error_number == EACCES) {
            return Placed::folder_refused;
        }
        write_failure(error_number, location);
    }
    flush_folder(target.parent_path());
    return Placed::done;
}

// The new contents over the old from the first byte, then the file cut to
// their length. A regular file only: the open does not wait and fstat
// tells what was opened.
void rewrite_in_place(const std::filesystem::path& target, const std::vector<unsigned char>& data,
                      const std::string& location) {
    const int descriptor = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) {
        write_failure(errno, location);
    }
    struct stat status {};
    const bool regular = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
    if (!regular || !write_all(descriptor, data) ||
        ::ftruncate(descriptor, static_cast<off_t>(data.size())) != 0 || ::fsync(descriptor) != 0) {
        const int error_number = regular ? errno : EINVAL;
        ::close(descriptor);
        write_failure(error_number, location);
    }
    ::close(descriptor);
}

bool folder_writable(const std::filesystem::path& folder) {
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace

void replace_file(const std::filesystem::path& target, const std::vector<unsigned char>& data,
                  const std::string& location) {
    const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    const bool writable = folder_writable(folder);
    const int folder_error = errno;
    if (writable) {
        for (const std::filesystem::path& stale : stale_copies(target)) {
            ::unlink(stale.c_str());
        }
        if (place_by_rename(folder / target.filename(), data, location) == Placed::done) {
            return;
        }
    } else if (::access(target.c_str(), F_OK) != 0) {
        write_failure(folder_error, location);  // no file to rewrite, no folder to make it in
    }
    rewrite_in_place(target, data, location);
}

std::vector<std::filesystem::path> stale_copies(const std::filesystem::path& target) {
    const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    const std::string prefix = copy_prefix(target);
    std::vector<std::filesystem::path> copies;
    const std::unique_ptr<DIR, int (*)(DIR*)> directory(::opendir(folder.c_str()), ::closedir);
    if (!directory) {
        return copies;
    }
    while (const dirent* entry = ::readdir(directory.get())) {
        const std::string_view name = entry->d_name;
        struct stat status {};
        if (name.size() > prefix.size() && name.starts_with(prefix) &&
            ::fstatat(::dirfd(directory.get()), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode)) {
            copies.push_back(folder / name);
        }
    }
    return copies;
}

bool write_protected(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return false;
    }
    return (status.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0;
}

}  // namespace console
