// The home from HOME or the password file.
#include "console/files/home_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace console {

std::optional<std::string> home_folder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        return home;
    }
    const passwd* entry = ::getpwuid(::getuid());
    if (entry != nullptr && entry->pw_dir != nullptr && entry->pw_dir[0] == '/') {
        return entry->pw_dir;
    }
    return std::nullopt;
}

}  // namespace console
