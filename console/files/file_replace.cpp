// Replacing a file's contents by rename, or in place, and making a file
// whole.
#include "console/files/file_replace.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <span>

#include "console/error_stop.h"
#include "console/files/descriptor.h"

namespace console {

namespace {

// mkostemp's six characters, taken from letters and digits.
constexpr std::size_t copy_random_length = 6;

[[noreturn]] void write_failure(int error_number, const std::string& location) {
    throw ErrorStop(std::strerror(error_number), location);
}

std::filesystem::path folder_of(const std::filesystem::path& target) {
    return target.parent_path().empty() ? "." : target.parent_path();
}

std::string copy_prefix(const std::filesystem::path& target) {
    return "." + target.filename().string() + ".tmp-";
}

bool copy_name(std::string_view name, std::string_view prefix) {
    return name.size() == prefix.size() + copy_random_length && name.starts_with(prefix) &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](char c) {
                           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                                  (c >= '0' && c <= '9');
                       });
}

// The permissions a file made for the first time gets: those the user's
// umask leaves. The umask can only be read by setting it; nothing else
// makes files meanwhile.
mode_t new_file_mode() {
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return 0666 & ~mask;
}

// The copy takes the group of the file it replaces, so that a class's
// table stays the class's (the folder need not be setgid), and the
// superuser's copy the owner too. Another user cannot give the copy the
// old owner; the group only when they belong to it.
bool keep_owner_and_group(int descriptor, const struct stat& previous) {
    struct stat copy {};
    if (::fstat(descriptor, &copy) != 0) {
        return false;
    }
    if (copy.st_uid == previous.st_uid && copy.st_gid == previous.st_gid) {
        return true;
    }
    if (::fchown(descriptor, previous.st_uid, previous.st_gid) == 0) {
        return true;
    }
    return copy.st_gid == previous.st_gid ||
           ::fchown(descriptor, static_cast<uid_t>(-1), previous.st_gid) == 0;
}

// The folder's entry for the new file reaches the disk too, so that after
// a power cut the folder holds the old file or the new one.
void flush_folder(const std::filesystem::path& folder) {
    const Descriptor descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (descriptor.is_open()) {
        ::fsync(descriptor.get());
    }
}

// A finished copy of the new contents beside `target`, flushed to the
// disk, with the old file's permissions, group and owner where it has an
// old file; its name, or nothing when the group could not be kept (the
// copy is gone again then). A failure removes the copy.
std::optional<std::string> finished_copy(const std::filesystem::path& target,
                                         const std::vector<unsigned char>& data,
                                         const struct stat* previous, const std::string& location) {
    std::string name = (folder_of(target) / (copy_prefix(target) + "XXXXXX")).string();
    Descriptor copy(::mkostemp(name.data(), O_CLOEXEC));
    if (!copy.is_open()) {
        write_failure(errno, location);
    }
    const int descriptor = copy.get();
    const bool kept = previous == nullptr || keep_owner_and_group(descriptor, *previous);
    const mode_t mode = previous != nullptr ? previous->st_mode & 07777 : new_file_mode();
    if (!kept || ::fchmod(descriptor, mode) != 0 ||
        !write_all(descriptor, std::as_bytes(std::span(data))) || ::fsync(descriptor) != 0) {
        const int error_number = errno;
        copy.reset();
        ::unlink(name.c_str());
        if (!kept) {
            return std::nullopt;
        }
        write_failure(error_number, location);
    }
    return name;
}

enum class Placed { done, group_not_kept, folder_refused };

// A folder that takes the new file but will not let it replace the old one
// (a sticky folder, where only a file's owner may replace it) is told to
// the caller.
Placed place_by_rename(const std::filesystem::path& target, const std::vector<unsigned char>& data,
                       const struct stat* previous, const std::string& location) {
    const std::optional<std::string> copy = finished_copy(target, data, previous, location);
    if (!copy) {
        return Placed::group_not_kept;
    }
    if (std::rename(copy->c_str(), target.c_str()) != 0) {
        const int error_number = errno;
        ::unlink(copy->c_str());
        if (error_number == EPERM || error_number == EACCES) {
            return Placed::folder_refused;
        }
        write_failure(error_number, location);
    }
    flush_folder(folder_of(target));
    return Placed::done;
}

// The new contents over the old from the first byte, then the file cut to
// their length. A regular file only, and no link: the open neither waits
// nor follows one, and fstat tells what was opened.
void rewrite_in_place(const std::filesystem::path& target, const std::vector<unsigned char>& data,
                      const std::string& location) {
    const Descriptor file(
        ::open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!file.is_open()) {
        write_failure(errno, location);
    }
    const int descriptor = file.get();
    struct stat status {};
    const bool regular = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
    if (!regular || !write_all(descriptor, std::as_bytes(std::span(data))) ||
        ::ftruncate(descriptor, static_cast<off_t>(data.size())) != 0 || ::fsync(descriptor) != 0) {
        write_failure(regular ? errno : EINVAL, location);
    }
}

bool folder_writable(const std::filesystem::path& folder) {
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

// The copy under the new name, never over an entry that came meanwhile:
// link() refuses an existing name. A file system without hard links
// refuses the link, and the rename that does not replace stands in.
int link_without_replacing(const std::string& copy, const std::filesystem::path& target) {
    if (::link(copy.c_str(), target.c_str()) == 0) {
        return 0;
    }
    if (errno != EPERM && errno != EOPNOTSUPP && errno != EMLINK) {
        return errno;
    }
    return ::renameat2(AT_FDCWD, copy.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0
               ? 0
               : errno;
}

}  // namespace

void replace_file(const std::filesystem::path& target, const std::vector<unsigned char>& data,
                  const std::string& location) {
    const std::filesystem::path folder = folder_of(target);
    struct stat previous {};
    const bool exists = ::lstat(target.c_str(), &previous) == 0;
    if (exists && !S_ISREG(previous.st_mode)) {
        write_failure(S_ISLNK(previous.st_mode) ? ELOOP : EINVAL, location);
    }
    const bool writable = folder_writable(folder);
    const int folder_error = errno;
    if (writable) {
        for (const std::filesystem::path& stale : stale_copies(target)) {
            ::unlink(stale.c_str());
        }
        if (place_by_rename(folder / target.filename(), data, exists ? &previous : nullptr,
                            location) == Placed::done) {
            return;
        }
    }
    if (!exists) {
        write_failure(writable ? EACCES : folder_error, location);  // no file to rewrite
    }
    rewrite_in_place(target, data, location);
}

bool create_file(const std::filesystem::path& target, const std::vector<unsigned char>& data,
                 const std::string& location) {
    const std::string copy = *finished_copy(target, data, nullptr, location);
    const int error_number = link_without_replacing(copy, target);
    ::unlink(copy.c_str());
    if (error_number == EEXIST || error_number == ENOENT) {
        return false;
    }
    if (error_number != 0) {
        write_failure(error_number, location);
    }
    flush_folder(folder_of(target));
    return true;
}

std::vector<std::filesystem::path> stale_copies(const std::filesystem::path& target) {
    const std::filesystem::path folder = folder_of(target);
    const std::string prefix = copy_prefix(target);
    std::vector<std::filesystem::path> copies;
    const std::unique_ptr<DIR, int (*)(DIR*)> directory(::opendir(folder.c_str()), ::closedir);
    if (!directory) {
        return copies;  // a folder that may be written but not read (mode 733)
    }
    while (const dirent* entry = ::readdir(directory.get())) {
        struct stat status {};
        if (copy_name(entry->d_name, prefix) &&
            ::fstatat(::dirfd(directory.get()), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode) && status.st_uid == ::geteuid()) {
            copies.push_back(folder / entry->d_name);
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
