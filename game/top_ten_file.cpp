// Finding, reading and writing the top-ten table, each file operation
// through the console's file wait.
#include "game/top_ten_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "console/error_stop.h"
#include "console/files/data_file.h"
#include "console/files/file_path.h"
#include "console/files/file_replace.h"
#include "console/files/link_rule.h"

namespace game {

namespace {

namespace fs = std::filesystem;
using console::LinkedFile;

constexpr const char* location = "top ten table";
constexpr std::string_view waiting_text = "Waiting for SCORE.DTA...";

// Why a result did not reach the player's own table, where the system
// gives no message of its own.
constexpr const char* no_own_folder = "No folder for your own table";
constexpr const char* link_of_another_user = "SCORE.DTA is another user's link";

// Another game of the player's may make or replace the own table between
// a look at it and the lock; each such change sends the visit round again.
constexpr int own_table_rounds = 8;

std::string reason(int error_number) {
    return std::strerror(error_number);
}

LinkedFile linked_file(console::Console& console, const fs::path& path) {
    return console.wait_for_file([path] { return console::follow_links(path); });
}

// The file that the links led to, opened without following a link that
// may have come under its name since.
TopTen read_unlocked(console::Console& console, const fs::path& path) {
    return console.wait_for_file(
        [path] { return read_top_ten(console::DataFile(path, console::FinalLink::refuse)); });
}

// The table read through a copy of the lock's descriptor, so that no link
// or new file under the name comes between the lock and the read.
TopTen read_locked(console::Console& console, const console::FileLock& lock) {
    const int descriptor = ::fcntl(lock.descriptor(), F_DUPFD_CLOEXEC, 0);
    return console.wait_for_file(
        [descriptor] { return read_top_ten(console::DataFile::adopting(descriptor)); });
}

bool write_protected(console::Console& console, const fs::path& path) {
    return console.wait_for_file([path] { return console::write_protected(path); });
}

void write_table(console::Console& console, const fs::path& path, const TopTen& table) {
    console.wait_for_file([path, table] { write_top_ten(path, table); });
}

TableVisit shown(TopTen table, int rank = 0) {
    return TableVisit{std::move(table), rank, ResultPlace::table_shown, {}, {}};
}

// The table as it stands; the result is not saved when it would enter.
TableVisit unsaved_unless_out(TopTen table, const ScoreEntry& result, std::string why) {
    TopTen placed = table;
    if (place_result(placed, result) == 0) {
        return shown(std::move(table));
    }
    return TableVisit{std::move(table), 0, ResultPlace::not_saved, {}, std::move(why)};
}

// --- The player's own table --------------------------------------------------

struct OwnTablePath {
    fs::path path;  // empty when there is none
    std::string why;
};

// The length is told before any folder is made, so that a path too long
// leaves no folders behind.
OwnTablePath own_table_path(console::Console& console) {
    const fs::path folder = console.user_data_directory();
    if (folder.empty()) {
        return {{}, no_own_folder};
    }
    const fs::path path =
        console.wait_for_file([folder] { return console::find_data_file(folder, score_file_name); })
            .value_or(folder / score_file_name);
    if (console::path_too_long(path)) {
        return {{}, reason(ENAMETOOLONG)};
    }
    return {path, {}};
}

// Each missing folder from the top down, for the user alone as the XDG
// rules ask: 0, or the errno of the first that cannot be made.
int make_folders(const fs::path& folder) {
    if (folder.empty() || console::entry_present(folder)) {
        return 0;
    }
    if (const int error_number = make_folders(folder.parent_path())) {
        return error_number;
    }
    return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST ? 0 : errno;
}

// The own table is made only when a result enters the delivered one.
// Nothing when another game made it meanwhile.
std::optional<TableVisit> make_own_table(console::Console& console, const fs::path& path,
                                         const ScoreEntry& result) {
    TopTen table = delivered_top_ten();
    const int rank = place_result(table, result);
    if (rank == 0) {
        return shown(delivered_top_ten());
    }
    if (const int error_number =
            console.wait_for_file([folder = path.parent_path()] { return make_folders(folder); })) {
        return TableVisit{delivered_top_ten(), 0, ResultPlace::not_saved, {}, reason(error_number)};
    }
    try {
        if (!console.wait_for_file([path, table] { return create_top_ten(path, table); })) {
            return std::nullopt;
        }
    } catch (const console::ErrorStop& failure) {
        return TableVisit{delivered_top_ten(), 0, ResultPlace::not_saved, {}, failure.what()};
    }
    return shown(table, rank);
}

// A table that is no regular file is read all the same, for the error
// stop the reader makes of it.
void refuse_irregular(console::Console& console, const LinkedFile& linked) {
    if (!S_ISREG(linked.status.st_mode)) {
        read_unlocked(console, linked.path);
    }
}

// Only the player's games write the own table, so a file system without
// locks does not keep the result from it. Nothing when the table was
// replaced or removed between the look and the lock.
std::optional<TableVisit> enter_in_own_table(console::Console& console, const LinkedFile& linked,
                                             const ScoreEntry& result) {
    refuse_irregular(console, linked);
    if (write_protected(console, linked.path)) {
        return unsaved_unless_out(read_unlocked(console, linked.path), result, reason(EACCES));
    }
    const console::FileLock lock = console.lock_file(linked.path, waiting_text);
    if (!lock.held() && (lock.failure() == ENOENT || lock.failure() == ELOOP)) {
        return std::nullopt;
    }
    TopTen table = lock.held() ? read_locked(console, lock) : read_unlocked(console, linked.path);
    const TopTen as_read = table;
    const int rank = place_result(table, result);
    if (rank == 0) {
        return shown(table);
    }
    try {
        write_table(console, linked.path, table);
    } catch (const console::ErrorStop& failure) {
        return TableVisit{as_read, 0, ResultPlace::not_saved, {}, failure.what()};
    }
    return shown(table, rank);
}

std::optional<TableVisit> own_table_round(console::Console& console, const fs::path& path,
                                          const ScoreEntry& result) {
    const LinkedFile linked = linked_file(console, path);
    switch (linked.outcome) {
        case LinkedFile::Outcome::absent:
            return make_own_table(console, path, result);
        case LinkedFile::Outcome::found:
            return enter_in_own_table(console, linked, result);
        case LinkedFile::Outcome::refused:
            return unsaved_unless_out(delivered_top_ten(), result, link_of_another_user);
        case LinkedFile::Outcome::broken:
            break;
    }
    return unsaved_unless_out(delivered_top_ten(), result, reason(linked.error));
}

TableVisit visit_own_table(console::Console& console, const ScoreEntry& result) {
    const OwnTablePath own = own_table_path(console);
    if (own.path.empty()) {
        return unsaved_unless_out(delivered_top_ten(), result, own.why);
    }
    for (int round = 0; round < own_table_rounds; ++round) {
        if (std::optional<TableVisit> visit = own_table_round(console, own.path, result)) {
            visit->own_table = own.path;
            return *visit;
        }
    }
    return unsaved_unless_out(delivered_top_ten(), result, reason(EAGAIN));
}

// --- A folder's table ----------------------------------------------------------

// The folder's table could not take the result: it goes to the player's
// own table, and the folder's table is shown as it was read.
TableVisit to_own_table(console::Console& console, TopTen as_read, const ScoreEntry& result) {
    TopTen placed = as_read;
    if (place_result(placed, result) == 0) {
        return shown(std::move(as_read));
    }
    TableVisit own = visit_own_table(console, result);
    own.table = std::move(as_read);
    own.place = own.rank > 0 ? ResultPlace::own_table : own.place;
    own.rank = 0;
    return own;
}

TableVisit visit_folder_table(console::Console& console, const fs::path& path,
                              const ScoreEntry& result) {
    const LinkedFile linked = linked_file(console, path);
    if (linked.outcome == LinkedFile::Outcome::refused) {
        // Nothing of it is read: the own table takes its place.
        TableVisit own = visit_own_table(console, result);
        own.place = own.rank > 0 ? ResultPlace::own_table : own.place;
        return own;
    }
    if (linked.outcome != LinkedFile::Outcome::found) {
        throw console::ErrorStop("File not found", location);
    }
    refuse_irregular(console, linked);
    if (write_protected(console, linked.path)) {
        return to_own_table(console, read_unlocked(console, linked.path), result);
    }
    const console::FileLock lock = console.lock_file(linked.path, waiting_text);
    if (!lock.held()) {
        return to_own_table(console, read_unlocked(console, linked.path), result);
    }
    TopTen table = read_locked(console, lock);
    const int rank = place_result(table, result);
    if (rank > 0) {
        write_table(console, linked.path, table);
    }
    return shown(table, rank);
}

// The folder's SCORE.DTA (in any case of its letters), when something
// stands under that name.
std::optional<fs::path> folder_table(console::Console& console, const fs::path& folder) {
    const std::optional<fs::path> table = console.wait_for_file(
        [folder] { return console::find_data_file(folder, score_file_name); });
    if (table && console.wait_for_file([path = *table] { return console::entry_present(path); })) {
        return table;
    }
    return std::nullopt;
}

}  // namespace

TopTenFile locate_top_ten_file(console::Console& console, const fs::path& class_folder) {
    for (const fs::path& folder : {console.current_directory(), class_folder}) {
        if (const std::optional<fs::path> table = folder_table(console, folder)) {
            return TopTenFile{*table, TableOwner::folder};
        }
    }
    return TopTenFile{{}, TableOwner::player};
}

TableVisit visit_table(console::Console& console, const TopTenFile& file,
                       const ScoreEntry& result) {
    return file.owner == TableOwner::folder ? visit_folder_table(console, file.path, result)
                                            : visit_own_table(console, result);
}

}  // namespace game
