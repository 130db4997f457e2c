// Finding, reading and writing the top-ten table, each file operation
// through the console's file wait.
#include "game/top_ten_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "console/data_file.h"
#include "console/error_stop.h"
#include "console/file_replace.h"

namespace game {

namespace {

constexpr const char* location = "top ten table";
constexpr std::string_view waiting_text = "Waiting for SCORE.DTA...";

std::optional<std::filesystem::path> find_table(console::Console& console,
                                                const std::filesystem::path& folder) {
    return console.wait_for_file(
        [folder] { return console::find_data_file(folder, score_file_name); });
}

// The user's data folder is made as the XDG rules ask, for the user alone.
void make_folder(const std::filesystem::path& folder) {
    if (folder.empty() || console::entry_present(folder)) {
        return;
    }
    make_folder(folder.parent_path());
    ::mkdir(folder.c_str(), 0700);
}

}  // namespace

std::filesystem::path own_table(console::Console& console) {
    const std::filesystem::path folder = console.user_data_directory();
    if (folder.empty()) {
        throw console::ErrorStop("No folder for the player's own table", location);
    }
    console.wait_for_file([folder] { make_folder(folder); });
    return find_table(console, folder).value_or(folder / score_file_name);
}

TopTenFile locate_top_ten_file(console::Console& console) {
    const std::optional<std::filesystem::path> here =
        find_table(console, console.current_directory());
    if (here && console.wait_for_file([path = *here] { return console::entry_present(path); })) {
        return TopTenFile{*here, TableOwner::folder};
    }
    return TopTenFile{{}, TableOwner::player};
}

console::FileLock lock_table(console::Console& console, const std::filesystem::path& path) {
    return console.lock_folder(path.parent_path(), waiting_text);
}

// Only the player's own table is made when it is missing; a folder's table
// that has gone since the game started is "File not found", as any
// missing table used to be.
TableRead read_table(console::Console& console, const TopTenFile& file) {
    return console.wait_for_file([file] {
        if (file.owner == TableOwner::player && !console::entry_present(file.path)) {
            return TableRead{delivered_top_ten(), true, false};
        }
        return TableRead{read_top_ten(file.path), false, console::write_protected(file.path)};
    });
}

void write_table(console::Console& console, const std::filesystem::path& path,
                 const TopTen& table) {
    console.wait_for_file([path, table] { write_top_ten(path, table); });
}

// A player's own table made read-only is not replaced either.
std::filesystem::path enter_in_own_table(console::Console& console, const ScoreEntry& result) {
    const std::filesystem::path path = own_table(console);
    const console::FileLock lock = lock_table(console, path);
    TableRead read = read_table(console, TopTenFile{path, TableOwner::player});
    if (read.write_protected) {
        throw console::ErrorStop(std::strerror(EACCES), location);
    }
    if (place_result(read.table, result) > 0 || read.made) {
        write_table(console, path, read.table);
    }
    return path;
}

}  // namespace game
