// The database's place and the creation of its folder and file.
#include "progress/store/database_path.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "console/files/descriptor.h"
#include "console/files/file_path.h"
#include "console/files/home_folder.h"

namespace progress {

namespace {

namespace fs = std::filesystem;

// The null test must come first, since an unset variable arrives as null. An empty string fails
// the second test, its first character being the terminator.
bool usable(const char* folder) {
    return folder != nullptr && folder[0] == '/';
}

std::string error_text(int error) {
    return std::strerror(error);
}

// Each missing folder of the path, from the top down, with mode 700.
bool make_folders(const fs::path& folder, std::string& why) {
    fs::path built;
    for (const fs::path& part : folder) {
        // For /home/ann/.local the parts are "/", "home", "ann" and ".local", so built grows from
        // "/" to the whole path, and each parent exists before its child is made.
        built /= part;
        // EEXIST also comes back for a plain file in the way; the next mkdir or the final open
        // then fails with ENOTDIR.
        if (::mkdir(built.c_str(), 0700) != 0 && errno != EEXIST) {
            // Kept at once, as building the message may change errno.
            const int error = errno;
            why = "cannot create the folder " + console::shortened_path(built.string()) + ": " +
                  error_text(error);
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<fs::path> database_path(const char* xdg_state_home, const char* home) {
    const fs::path tail = fs::path("typing-tutors") / "progress.db";
    if (usable(xdg_state_home)) {
        return fs::path(xdg_state_home) / tail;
    }
    if (usable(home)) {
        return fs::path(home) / ".local" / "state" / tail;
    }
    return std::nullopt;
}

std::optional<fs::path> database_path_of_this_user() {
    const std::optional<std::string> home = console::home_folder();
    // The pointer borrows from home, which must outlive the call; the path returned holds its own
    // copy.
    return database_path(std::getenv("XDG_STATE_HOME"), home ? home->c_str() : nullptr);
}

// A path the system would refuse is told before any folder of it is made.
bool prepare_database_file(const fs::path& file, std::string& why) {
    if (console::path_too_long(file)) {
        why = "cannot create " + console::shortened_path(file.string()) + ": " +
              error_text(ENAMETOOLONG);
        return false;
    }
    if (!make_folders(file.parent_path(), why)) {
        return false;
    }
    // O_EXCL makes test and creation one step: of two programs starting together one creates the
    // file, and the other gets EEXIST, which counts as success below.
    if (console::Descriptor(::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600))
            .is_open()) {
        return true;
    }
    if (errno == EEXIST) {
        return true;
    }
    const int error = errno;
    why = "cannot create " + console::shortened_path(file.string()) + ": " + error_text(error);
    return false;
}

}  // namespace progress
