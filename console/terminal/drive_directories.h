// The folders that drives a: to h: stand for in the terminal: the current
// directory, the program's own folder, the user's data folder and the
// system's data folders, each holding the program's files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace console {

// What the drive list is made from; an unset variable is nullopt.
struct DriveSources {
    std::filesystem::path program_folder;  // empty when it cannot be told
    std::optional<std::string> xdg_data_home;
    std::optional<std::string> xdg_data_dirs;
    std::optional<std::string> home;
};

// Eight folders in drive order: a: the current directory ("."), b: the
// program's folder, c: the user's data folder for `program`, then the
// `program` folder in each system data folder. Drives without a folder get
// an empty path, which names no folder.
std::vector<std::filesystem::path> drive_directories(std::string_view program,
                                                     const DriveSources& sources);

// The user's own folder for `program`'s data: `program` in the user's
// data folder ($XDG_DATA_HOME, else ~/.local/share); empty when neither is
// set. The same folder as drive c:.
std::filesystem::path user_data_directory(std::string_view program, const DriveSources& sources);

// The sources of this process: /proc/self/exe and the environment, with
// the password file's home folder when HOME is unset.
DriveSources drive_sources_of_this_process();

}  // namespace console
