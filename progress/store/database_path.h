// Where the player's progress database lives:
// $XDG_STATE_HOME/typing-tutors/progress.db, by default
// ~/.local/state/typing-tutors/progress.db. One database serves both
// programs of one user.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace progress {

// From the two variables as the environment gives them (null when unset).
// A relative or empty XDG_STATE_HOME is ignored, as the base-directory
// rules ask; nothing when no home is known either.
std::optional<std::filesystem::path> database_path(const char* xdg_state_home, const char* home);

// From this process's environment, and the password file's home folder
// when HOME is unset.
std::optional<std::filesystem::path> database_path_of_this_user();

// Why there is no database when database_path_of_this_user has none.
inline constexpr const char* no_folder_reason =
    "there is no folder for it: neither XDG_STATE_HOME nor HOME names one";

// Creates the folders that are missing (mode 700) and an empty database
// file (mode 600) when there is none, leaving whatever exists as it is.
// False, with `why`, when that cannot be done; a path too long for the
// system is told before any folder is made.
bool prepare_database_file(const std::filesystem::path& file, std::string& why);

}  // namespace progress
