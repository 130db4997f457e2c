// The drive list of the terminal, after the XDG base directory rules: a
// variable that is unset, empty or not an absolute path counts as unset.
#include "console/terminal/drive_directories.h"

#include <algorithm>
#include <cstdlib>

#include "console/backend.h"
#include "console/files/home_folder.h"

namespace console {

namespace {

bool usable(const std::optional<std::string>& value) {
    return value && !value->empty() && std::filesystem::path(*value).is_absolute();
}

// An empty path means that neither variable is usable, and callers test for that before they
// append to it.
std::filesystem::path user_data_folder(const DriveSources& sources) {
    if (usable(sources.xdg_data_home)) {
        return *sources.xdg_data_home;
    }
    if (usable(sources.home)) {
        return std::filesystem::path(*sources.home) / ".local" / "share";
    }
    return {};
}

std::vector<std::filesystem::path> system_data_folders(const DriveSources& sources) {
    // The standard pair of folders stands in only for a list that is unset or empty. A list
    // holding nothing but relative entries gives no folders at all.
    const std::string list = sources.xdg_data_dirs && !sources.xdg_data_dirs->empty()
                                 ? *sources.xdg_data_dirs
                                 : "/usr/local/share:/usr/share";
    std::vector<std::filesystem::path> folders;
    std::size_t start = 0;
    while (start <= list.size()) {
        // After the last colon find() gives npos, which min() cuts to the list's size, so start
        // then passes the size and the loop ends. "/a::/b" (size 6) gives "/a", an empty entry
        // that is skipped and "/b", with start at 0, 3, 4 and then 7.
        const std::size_t end = std::min(list.find(':', start), list.size());
        const std::optional<std::string> entry = list.substr(start, end - start);
        if (usable(entry)) {
            folders.emplace_back(*entry);
        }
        start = end + 1;
    }
    return folders;
}

std::optional<std::string> variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

}  // namespace

std::vector<std::filesystem::path> drive_directories(std::string_view program,
                                                     const DriveSources& sources) {
    std::vector<std::filesystem::path> drives{".", sources.program_folder};
    // Pushed even when empty, so that the system folders begin at d: whether or not there is a
    // user folder.
    drives.push_back(user_data_directory(program, sources));
    for (const auto& folder : system_data_folders(sources)) {
        if (drives.size() == drive_count) {
            break;
        }
        drives.push_back(folder / program);
    }
    // Fills the drives left over with empty paths, so callers can index every drive.
    drives.resize(drive_count);
    return drives;
}

std::filesystem::path user_data_directory(std::string_view program, const DriveSources& sources) {
    const std::filesystem::path user_folder = user_data_folder(sources);
    // An empty folder is returned as it is: joined with the program's name it would become a
    // relative path, a folder in the current directory.
    return user_folder.empty() ? user_folder : user_folder / program;
}

DriveSources drive_sources_of_this_process() {
    // With the error code a failed read throws nothing and leaves the program's folder empty.
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return DriveSources{error ? std::filesystem::path{} : program.parent_path(),
                        variable("XDG_DATA_HOME"), variable("XDG_DATA_DIRS"), home_folder()};
}

}  // namespace console
