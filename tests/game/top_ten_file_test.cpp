// Where the top-ten table lives and how a result reaches it, against the
// folders a game meets: the current folder's table, the player's own, a
// table made read-only, a shared folder the player cannot write, planted
// links, a game killed while it writes, and another game holding the lock.
// Where permissions count, the part that plays runs as a normal user.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "../support/special_files.h"
#include "../support/temp_folder.h"
#include "console/files/file_lock.h"
#include "console/files/file_replace.h"
#include "game/score_file.h"
#include "game/top_ten.h"
#include "game/top_ten_file.h"
#include "game_fixture.h"
#include "score_records.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

const std::string delivered = in_blocks(placeholder_records(10));
const std::string with_anna = in_blocks("\"ANNA\",3,250,23\r\n" + placeholder_records(9));

std::vector<std::string> names_in(const fs::path& folder) {
    std::vector<std::string> names;
    if (fs::exists(folder)) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

class TopTenFileTest : public GameTest {
  protected:
    fs::path here() const { return terminal.backend.root(); }
    fs::path own() const { return terminal.backend.own_folder(); }

    // The game starts (the table is chosen), then ANNA finishes level 3
    // with 250 and the table screen runs until the space bar.
    void start() { state.top_ten_file = locate_top_ten_file(terminal.console); }
    void finish(milliseconds space_bar_after = milliseconds(1000)) {
        state.player_name = "ANNA";
        state.level = 3;
        state.score = 250;
        state.typed_count = 23;
        terminal.backend.press(console::keys::space, space_bar_after);
        EXPECT_EQ(run_one(GameScreen::top_ten_table), GameScreen::main_menu);
    }
    // The same, in a child process as a normal user; "" or what failed.
    std::string finish_as_normal_user() {
        return test_support::as_normal_user([this] {
            finish();
            return std::string(::testing::Test::HasFailure() ? "the table screen failed" : "");
        });
    }
    // Another player finishes, as `user`, and ends on the table's screen
    // (its row 25 is the result, or what failed).
    std::string finish_as(const test_support::TestUser& user, const std::string& name, int level) {
        return test_support::as_user(user, [this, name, level] {
            state.player_name = name;
            state.level = level;
            state.score = 100;
            terminal.backend.press(console::keys::space, milliseconds(1000));
            if (run_one(GameScreen::top_ten_table) != GameScreen::main_menu ||
                ::testing::Test::HasFailure()) {
                return std::string("the table screen failed");
            }
            return row(25);
        });
    }
    // The table of another owner's folder, named for the whole run.
    void keep(const fs::path& table) { state.top_ten_file = TopTenFile{table, TableOwner::folder}; }
};

struct stat status_of(const fs::path& path) {
    struct stat status {};
    ::lstat(path.c_str(), &status);
    return status;
}

// --- Whose table -------------------------------------------------------------

TEST_F(TopTenFileTest, TableOfTheCurrentFolderOrThePlayersOwn) {
    struct Case {
        const char* label;
        std::vector<std::string> here_before;  // names of tables in the current folder
        std::string written;                   // the file that gets the result
    };
    const Case cases[] = {
        {"the folder's SCORE.DTA", {"SCORE.DTA"}, "here/SCORE.DTA"},
        {"a table copied from a PC disk", {"score.dta"}, "here/score.dta"},
        {"the exact name wins", {"Score.Dta", "SCORE.DTA"}, "here/SCORE.DTA"},
        {"none: the player's own, made", {}, "own/SCORE.DTA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        GameState fresh;
        state = fresh;
        fs::remove_all(own());
        for (const auto& name : names_in(here())) {
            if (fs::is_regular_file(here() / name)) {
                fs::remove(here() / name);
            }
        }
        for (const std::string& name : c.here_before) {
            put_file(here() / name, delivered);
        }
        start();
        finish();
        const fs::path written =
            (c.written.starts_with("own") ? own() : here()) / fs::path(c.written).filename();
        EXPECT_EQ(file_bytes(written), with_anna);
        EXPECT_EQ(read_top_ten(written)[0].name, "ANNA");
        for (const std::string& name : c.here_before) {
            if (here() / name != written) {
                EXPECT_EQ(file_bytes(here() / name), delivered) << name;
            }
        }
        std::vector<std::string> tables_here = names_in(here());
        std::erase_if(tables_here,
                      [&](const std::string& name) { return fs::is_directory(here() / name); });
        EXPECT_EQ(tables_here.size(), c.here_before.size()) << "a table was made here";
    }
}

// A table that turns up in the current folder during the game does not
// take the result the player's own table was chosen for.
TEST_F(TopTenFileTest, ChoiceIsMadeOnceWhenTheGameStarts) {
    start();
    put_file(here() / "SCORE.DTA", delivered);
    finish();
    EXPECT_EQ(file_bytes(here() / "SCORE.DTA"), delivered);
    EXPECT_EQ(file_bytes(own() / "SCORE.DTA"), with_anna);
}

TEST_F(TopTenFileTest, PlayersOwnTableKeepsItsResults) {
    fs::create_directories(own());
    put_file(own() / "SCORE.DTA", in_blocks("\"BORIS\",9,900,40\r\n" + placeholder_records(9)));
    start();
    finish();
    const TopTen table = read_top_ten(own() / "SCORE.DTA");
    EXPECT_EQ(table[0].name, "BORIS");
    EXPECT_EQ(table[1].name, "ANNA");
    EXPECT_EQ(state.marked_rank, 2);
}

// Started from a folder the player cannot write ("cd / && quilldrift"):
// the result is kept in the player's own table and nothing is written
// into the folder.
TEST_F(TopTenFileTest, FolderThePlayerCannotWriteGetsNothing) {
    fs::create_directories(own());
    test_support::give_to_normal_user(own());
    if (!test_support::running_as_root()) {
        fs::permissions(here(), fs::perms::owner_write, fs::perm_options::remove);
    }
    const std::vector<std::string> before = names_in(here());
    start();
    EXPECT_EQ(finish_as_normal_user(), "");
    fs::permissions(here(), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(names_in(here()), before);
    EXPECT_EQ(file_bytes(own() / "SCORE.DTA"), with_anna);
}

// --- Tables the player may not replace ---------------------------------------

// The owner made it read-only: it is shown as it stands, unmarked, and a
// note on row 25 tells where the result went. Checked for root (the mode
// counts even where root could write) and as a normal user.
TEST_F(TopTenFileTest, ReadOnlyTableIsShownAndTheResultGoesToTheOwnTable) {
    for (const bool normal_user : {false, true}) {
        SCOPED_TRACE(normal_user ? "as a normal user" : "as the test's own user");
        fs::remove_all(own());
        fs::create_directories(own());
        test_support::give_to_normal_user(own());
        const fs::path table = here() / "SCORE.DTA";
        fs::remove(table);
        put_file(table, delivered);
        fs::permissions(table,
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        GameState fresh;
        state = fresh;
        start();
        if (normal_user) {
            EXPECT_EQ(finish_as_normal_user(), "");
        } else {
            finish();
            EXPECT_EQ(row(11), std::string(14, ' ') + "QUILLDRIFT      1       0          0");
            EXPECT_EQ(row(22), "PRESS THE SPACE BAR TO CONTINUE");
            EXPECT_EQ(row(25), "Your result was written to " + (own() / "SCORE.DTA").string());
            EXPECT_EQ(state.marked_rank, 0);
        }
        EXPECT_EQ(file_bytes(table), delivered);
        EXPECT_EQ(fs::status(table).permissions(),
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        EXPECT_EQ(file_bytes(own() / "SCORE.DTA"), with_anna);
        EXPECT_EQ(names_in(here()), (std::vector<std::string>{"SCORE.DTA", "b", "c", "d", "e", "f",
                                                              "g", "h", "own"}));
    }
}

// The shared games folder: the folder belongs to someone else (755), the
// table is open to all (666). It is rewritten in place, as the same file,
// and cut to the new table's length when the old one was longer.
TEST_F(TopTenFileTest, TableOpenToAllInAFolderOfAnotherOwnerIsRewrittenInPlace) {
    const struct {
        const char* label;
        std::string before;
    } cases[] = {
        {"a table of the same length", delivered},
        {"a longer table (four blocks, the new one two)",
         in_blocks(placeholder_records(9) + "\"" + std::string(300, 'L') + "\",1,0,0\r\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        GameState fresh;
        state = fresh;
        fs::remove_all(own());
        const fs::path table = here() / "SCORE.DTA";
        fs::remove(table);
        put_file(table, c.before);
        fs::permissions(table, fs::perms::all & ~(fs::perms::owner_exec | fs::perms::group_exec |
                                                  fs::perms::others_exec));
        fs::create_directories(own());
        test_support::give_to_normal_user(own());
        if (!test_support::running_as_root()) {
            fs::permissions(here(), fs::perms::owner_write, fs::perm_options::remove);
        }
        struct stat before {};
        ASSERT_EQ(::stat(table.c_str(), &before), 0);
        start();
        EXPECT_EQ(finish_as_normal_user(), "");
        fs::permissions(here(), fs::perms::owner_write, fs::perm_options::add);
        struct stat after {};
        ASSERT_EQ(::stat(table.c_str(), &after), 0);
        EXPECT_EQ(file_bytes(table), with_anna);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_FALSE(fs::exists(own() / "SCORE.DTA"));
    }
}

// A sticky folder open to all (the system's /tmp, a shared drop folder)
// lets the player make the copy but not rename it over another user's
// table: the table, open to all, is rewritten in place instead. The copy
// could keep the table's group, so the rename is tried.
TEST_F(TopTenFileTest, StickyFolderRefusingTheRenameGetsTheTableRewrittenInPlace) {
    if (!test_support::running_as_root()) {
        GTEST_SKIP() << "needs a table of another user, which only the superuser can make";
    }
    const fs::path folder = here() / "drop";
    fs::create_directory(folder);
    const test_support::FolderMode sticky(folder, fs::perms(01777));
    const fs::path table = folder / "SCORE.DTA";
    put_file(table, delivered);
    fs::permissions(table, fs::perms(0666));
    ASSERT_EQ(::chown(table.c_str(), 0, test_support::normal_group_id()), 0);
    const ino_t before = status_of(table).st_ino;
    keep(table);
    EXPECT_EQ(finish_as_normal_user(), "");
    EXPECT_EQ(file_bytes(table), with_anna);
    EXPECT_EQ(status_of(table).st_ino, before);
    EXPECT_EQ(status_of(table).st_uid, 0u);
    EXPECT_EQ(names_in(folder), std::vector<std::string>{"SCORE.DTA"});
    EXPECT_FALSE(fs::exists(own() / "SCORE.DTA"));
}

// A class folder (root:class 775, no setgid) with the class's table
// (root:class 664): the first classmate's copy keeps the class's group and
// the mode, so the next classmate writes the same table. Where the copy
// cannot take the table's group (the player is not in it), the table is
// rewritten in place and keeps group, mode and inode.
TEST_F(TopTenFileTest, ClassFolderWithoutSetgidKeepsTheTableOfTheClass) {
    if (!test_support::running_as_root()) {
        GTEST_SKIP() << "needs the users and groups of a class, which only the superuser can make";
    }
    constexpr gid_t class_group = 4242;
    const test_support::TestUser anna{
        test_support::normal_user_id(), test_support::normal_group_id(), {class_group}};
    const test_support::TestUser boris{4243, 4243, {class_group}};
    const test_support::TestUser outsider{};
    const struct {
        const char* label;
        fs::perms folder_mode;
        fs::perms table_mode;
        const test_support::TestUser& first;
        bool same_file;
    } cases[] = {
        {"a classmate: the copy keeps the group", fs::perms(0775), fs::perms(0664), anna, false},
        {"not of the class: rewritten in place", fs::perms(0777), fs::perms(0666), outsider, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const fs::path folder = here() / "class";
        fs::remove_all(folder);
        fs::create_directory(folder);
        ASSERT_EQ(::chown(folder.c_str(), 0, class_group), 0);
        const test_support::FolderMode mode(folder, c.folder_mode);
        const fs::path table = folder / "SCORE.DTA";
        put_file(table, delivered);
        ASSERT_EQ(::chown(table.c_str(), 0, class_group), 0);
        fs::permissions(table, c.table_mode);
        const ino_t before = status_of(table).st_ino;
        keep(table);
        EXPECT_EQ(finish_as(c.first, "ANNA", 3), "");
        EXPECT_EQ(status_of(table).st_gid, class_group);
        EXPECT_EQ(status_of(table).st_mode & 07777, static_cast<mode_t>(c.table_mode));
        EXPECT_EQ(status_of(table).st_ino == before, c.same_file);
        EXPECT_EQ(finish_as(boris, "BORIS", 4), "");
        const TopTen kept = read_top_ten(table);
        EXPECT_EQ(kept[0].name, "BORIS");
        EXPECT_EQ(kept[1].name, "ANNA");
        EXPECT_EQ(names_in(folder), std::vector<std::string>{"SCORE.DTA"});
    }
}

// Eight games finishing together in a shared folder that the players may
// not read: written but not listed (733), or only passed through with the
// table open to all (711). Each result is kept: the lock is on the table
// itself, which no such folder keeps from being locked.
TEST_F(TopTenFileTest, EightGamesFinishingAtOnceKeepEveryResult) {
    constexpr int games = 8;
    const struct {
        const char* label;
        fs::perms folder_mode;
    } cases[] = {
        {"folder 733", fs::perms(0733)},
        {"folder 711, table 666", fs::perms(0711)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const fs::path folder = here() / "shared";
        fs::remove_all(folder);
        fs::create_directory(folder);
        const fs::path table = folder / "SCORE.DTA";
        put_file(table, delivered);
        fs::permissions(table, fs::perms(0666));
        // As root, the table's group is the players', so that their copies
        // can keep it and the 733 folder sees renames.
        [[maybe_unused]] const int group_set =
            ::chown(table.c_str(), static_cast<uid_t>(-1), test_support::normal_group_id());
        {
            const test_support::FolderMode mode(folder, c.folder_mode);
            const std::string failures = test_support::as_normal_users_at_once(games, [&](int n) {
                console::TestTerminal own_terminal;
                GameState player;
                player.top_ten_file = TopTenFile{table, TableOwner::folder};
                player.player_name = "P" + std::to_string(n);
                player.level = 2 + n;
                player.score = 100;
                // The space bar comes long after any wait for the others:
                // a key that comes while the game waits is dropped.
                own_terminal.backend.press(console::keys::space, std::chrono::hours(24));
                run_screen(GameScreen::top_ten_table, own_terminal.console, player);
                return own_terminal.row(25);
            });
            EXPECT_EQ(failures, "");
        }
        std::vector<std::string> kept;
        for (const ScoreEntry& entry : read_top_ten(table)) {
            kept.push_back(entry.name);
        }
        EXPECT_EQ(kept, (std::vector<std::string>{"P7", "P6", "P5", "P4", "P3", "P2", "P1", "P0",
                                                  "QUILLDRIFT", "QUILLDRIFT"}));
    }
}

// --- Links ---------------------------------------------------------------------

// Another user's folder holds SCORE.DTA as a link to a file of the
// player's: the file is neither read as a table nor written; the result
// goes to the player's own table, which is shown, and row 25 says so.
TEST_F(TopTenFileTest, PlantedLinkTowardsThePlayersFileIsNeitherReadNorWritten) {
    if (!test_support::running_as_root()) {
        GTEST_SKIP() << "needs a link of another user, which only the superuser can make";
    }
    const fs::path players = here() / "c";
    test_support::give_to_normal_user(players);
    const fs::path budget = players / "budget.csv";
    std::string csv;
    for (int month = 1; month <= 12; ++month) {
        csv += "rent,food,power,water\r\n";
    }
    put_file(budget, csv);
    test_support::give_to_normal_user(budget);
    fs::create_symlink(budget, here() / "SCORE.DTA");
    fs::create_directories(own());
    test_support::give_to_normal_user(own());
    start();
    const std::string row_25 = test_support::as_normal_user([this] {
        finish();
        return row(25) + "|" + row(11).substr(0, 18) + "|" + row(12).substr(14, 10);
    });
    EXPECT_EQ(row_25, "Your result was written to " + (own() / "SCORE.DTA").string() +
                          "|     ******** ANNA|QUILLDRIFT");
    EXPECT_EQ(file_bytes(budget), csv);
    EXPECT_TRUE(fs::is_symlink(here() / "SCORE.DTA"));
    EXPECT_EQ(file_bytes(own() / "SCORE.DTA"), with_anna);
}

// A class table linked into the student's folder, and a dotfile manager's
// link in the place of the player's own table: the result goes into the
// file the link leads to, and the link stays a link. The class table is
// replaced in its own folder where that folder can be written, and
// rewritten in place where only the table can.
TEST_F(TopTenFileTest, LinkedTableGetsTheResultAndStaysALink) {
    const fs::path class_table = here() / "b" / "SCORE.DTA";
    const fs::path dotfile = here() / "c" / "SCORE.DTA";
    const struct {
        const char* label;
        fs::path link;
        fs::path target;
        bool class_folder_writable;
    } cases[] = {
        {"a class table, its folder writable", here() / "SCORE.DTA", class_table, true},
        {"a class table open to all in a folder of its owner's", here() / "SCORE.DTA", class_table,
         false},
        {"the player's own table, linked", own() / "SCORE.DTA", dotfile, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        GameState fresh;
        state = fresh;
        fs::remove(here() / "SCORE.DTA");
        fs::remove_all(own());
        fs::create_directories(own());
        test_support::give_to_normal_user(own());
        put_file(c.target, delivered);
        fs::permissions(c.target, fs::perms(0666));
        fs::create_symlink(c.target, c.link);
        const ino_t before = status_of(c.target).st_ino;
        start();
        if (c.class_folder_writable) {
            finish();
        } else {
            const test_support::FolderMode mode(c.target.parent_path(), fs::perms(0555));
            EXPECT_EQ(finish_as_normal_user(), "");
        }
        EXPECT_TRUE(fs::is_symlink(c.link));
        EXPECT_EQ(file_bytes(c.target), with_anna);
        EXPECT_EQ(status_of(c.target).st_ino == before, !c.class_folder_writable);
        EXPECT_EQ(row(25), "");
        fs::remove(c.link);
        fs::remove(c.target);
    }
}

// --- Temporary copies --------------------------------------------------------

// Links planted under the names of our copies lead nowhere the game
// writes: each copy is made under a fresh name that no entry has.
TEST_F(TopTenFileTest, PlantedLinksLeaveTheirTargetUntouched) {
    const fs::path victim = here() / "b" / "victim";
    put_file(victim, "precious");
    for (int i = 0; i < 100; ++i) {
        fs::create_symlink(victim, here() / (".SCORE.DTA." + std::to_string(i)));
    }
    put_file(here() / "SCORE.DTA", delivered);
    start();
    finish();
    EXPECT_EQ(file_bytes(victim), "precious");
    EXPECT_EQ(file_bytes(here() / "SCORE.DTA"), with_anna);
    EXPECT_EQ(names_in(here()).size(), 100u + 1 + 7) << "the links are not ours to remove";
}

// A game killed while it writes leaves its copy; the next write, under the
// lock, removes it. Only the player's own regular files under the copies'
// exact name go: an editor's swap file, a backup, a dated copy, names near
// ours, a folder, a link and another user's file under such a name stay.
TEST_F(TopTenFileTest, StaleCopiesGoAtTheNextWrite) {
    const auto put_players = [this](const std::string& name, const std::string& bytes) {
        put_file(here() / name, bytes);
        test_support::give_to_normal_user(here() / name);
    };
    test_support::give_to_normal_user(here());
    put_players("SCORE.DTA", delivered);
    const std::vector<std::string> ours = {".SCORE.DTA.tmp-Ab3xYz", ".SCORE.DTA.tmp-000000"};
    std::vector<std::string> kept = {
        ".SCORE.DTA.swp",        ".SCORE.DTA.bak",       ".SCORE.DTA.2024-01-01",
        ".SCORE.DTA.Ab3xYz",     ".SCORE.DTA.tmp-Ab3xY", ".SCORE.DTA.tmp-Ab3xYz0",
        ".SCORE.DTA.tmp-Ab3x.z", ".SCORE.DTAX",          ".score.dta.tmp-Ab3xYz",
    };
    for (const std::string& name : ours) {
        put_players(name, "half a table");
    }
    for (const std::string& name : kept) {
        put_players(name, "not a copy");
    }
    fs::create_directory(here() / ".SCORE.DTA.tmp-folder");
    fs::create_symlink(here() / "b", here() / ".SCORE.DTA.tmp-link00");
    kept.insert(kept.end(), {".SCORE.DTA.tmp-folder", ".SCORE.DTA.tmp-link00"});
    if (test_support::running_as_root()) {
        put_file(here() / ".SCORE.DTA.tmp-Others", "another user's");
        kept.push_back(".SCORE.DTA.tmp-Others");
    }
    start();
    EXPECT_EQ(finish_as_normal_user(), "");
    EXPECT_EQ(file_bytes(here() / "SCORE.DTA"), with_anna);
    std::vector<std::string> expected = kept;
    expected.insert(expected.end(), {"SCORE.DTA", "b", "c", "d", "e", "f", "g", "h"});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names_in(here()), expected);
}

// Killed at any moment of a write, the table is the old one or the new
// one, never a mix; the copy it leaves goes at the next write.
TEST(TopTenWrite, KilledAtRandomMomentsLeavesTheOldTableOrTheNew) {
    const console::TestTerminal terminal;
    const fs::path table = terminal.backend.root() / "SCORE.DTA";
    const TopTen old_table = delivered_top_ten();
    TopTen new_table = old_table;
    place_result(new_table, ScoreEntry{"ANNA", 3, 250, 23});
    write_top_ten(table, old_table);
    const std::string old_bytes = file_bytes(table);
    write_top_ten(table, new_table);
    const std::string new_bytes = file_bytes(table);
    std::mt19937 random(13);
    for (int kill = 0; kill < 50; ++kill) {
        SCOPED_TRACE(kill);
        const pid_t writer = ::fork();
        if (writer == 0) {
            for (int n = 0;; ++n) {
                write_top_ten(table, n % 2 ? new_table : old_table);
            }
        }
        ::usleep(static_cast<useconds_t>(1000 + random() % 20000));
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);
        const std::string bytes = file_bytes(table);
        EXPECT_TRUE(bytes == old_bytes || bytes == new_bytes);
    }
    write_top_ten(table, new_table);
    EXPECT_EQ(file_bytes(table), new_bytes);
    EXPECT_TRUE(console::stale_copies(table).empty());
    EXPECT_EQ(names_in(terminal.backend.root()),
              (std::vector<std::string>{"SCORE.DTA", "b", "c", "d", "e", "f", "g", "h"}));
}

// --- Another game holds the lock ---------------------------------------------

// Another game holds the folder's lock for 5 s: after half a second the
// wait shows on row 25, and the result is written once the lock is free.
TEST_F(TopTenFileTest, LockHeldByAnotherGameIsWaitedForAndShown) {
    put_file(here() / "SCORE.DTA", delivered);
    start();
    terminal.console.write_at(25, 1, "F1 for next page, F2 for last page, ESC for Menu.");
    auto other_game = std::make_shared<console::FileLock>(here() / "SCORE.DTA");
    ASSERT_TRUE(other_game->held());
    std::vector<std::string> row_25;
    std::vector<std::string> table_bytes;
    for (const int at : {400, 600, 4900}) {
        terminal.backend.at(milliseconds(at), [&] {
            row_25.push_back(row(25));
            table_bytes.push_back(file_bytes(here() / "SCORE.DTA"));
        });
    }
    terminal.backend.at(milliseconds(5000), [other_game]() mutable { other_game.reset(); });
    other_game.reset();
    finish(milliseconds(6000));
    EXPECT_EQ(row_25,
              (std::vector<std::string>{"F1 for next page, F2 for last page, ESC for Menu.",
                                        "Waiting for SCORE.DTA...", "Waiting for SCORE.DTA..."}));
    EXPECT_EQ(table_bytes, std::vector<std::string>(3, delivered));
    EXPECT_EQ(file_bytes(here() / "SCORE.DTA"), with_anna);
    EXPECT_EQ(row(25), "");
    EXPECT_GE(terminal.backend.elapsed(), milliseconds(5000));
}

}  // namespace
}  // namespace game
