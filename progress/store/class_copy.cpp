// The student's file in a class folder: its name, its making and its owner.
#include "progress/store/class_copy.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "console/files/descriptor.h"
#include "console/files/file_path.h"
#include "progress/store/database_checks.h"

namespace progress {

// Names a user's class copy, makes it and has it checked. class_copy_options builds the path from
// the folder and the login of the real user id, and marks the options as a class copy;
// prepare_class_copy creates an empty file at such a path when there is none.
std::optional<std::string> login_of_this_user() {
    const passwd* entry = ::getpwuid(::getuid());
    if (entry == nullptr || entry->pw_name == nullptr || entry->pw_name[0] == '\0') {
        return std::nullopt;
    }
    // The name is copied into a string because a later getpwuid call may overwrite the entry it
    // points into.
    return entry->pw_name;
}

std::filesystem::path class_copy_path(const std::filesystem::path& folder, std::string_view login) {
    return folder / (std::string(login) + std::string(class_copy_ending));
}

std::optional<StoreOptions> class_copy_options(const std::filesystem::path& folder,
                                               std::string& why) {
    const std::optional<std::string> login = login_of_this_user();
    if (!login) {
        // `why` is set on this path only; on success it keeps what the caller had in it.
        why = "there is no class copy for user " + std::to_string(::getuid()) +
              ", who has no login in the password database";
        return std::nullopt;
    }
    StoreOptions options;
    options.file = class_copy_path(folder, *login);
    options.kind = StoreKind::class_copy;
    return options;
}

// O_EXCL makes nothing where anything stands, a link included; the checks
// then look at whatever it is.
void prepare_class_copy(const std::filesystem::path& file) {
    const console::Descriptor made(
        ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0640));
    // EEXIST is the usual result once the copy has been made, so it is no failure.
    if (!made.is_open() && errno != EEXIST) {
        // errno is saved first, as the calls that build the message may change it.
        const int error = errno;
        throw StoreError(
            "cannot create " + console::shortened_path(file.string()) + ": " + std::strerror(error),
            Retry::later);
    }
    // Runs for a file just made as well as for one that was there before.
    check_own_files(file);
}

}  // namespace progress
