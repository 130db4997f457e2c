// The player's own top-ten table where it cannot take the result: no home
// at all, a home the player may not write, a read-only table, a path too
// long for the system. The table is shown, row 25 says why the result was
// not saved, and the game goes on to the menu; nothing is made in the
// home. And where the own table takes the result in place of a folder's
// table, its path on row 25 is drawn in the PC's characters.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "../support/special_files.h"
#include "../support/temp_folder.h"
#include "console/error_stop.h"
#include "console/test_backend.h"
#include "game/game.h"
#include "game/score_file.h"
#include "game/top_ten.h"
#include "score_records.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// The test terminal with a data folder the test chooses (none at all, say).
class ChosenDataFolder : public console::TestBackend {
  public:
    fs::path data_folder;
    fs::path user_data_directory() override { return data_folder; }
};

class OwnTableTest : public ::testing::Test {
  protected:
    fs::path root() const { return backend.root(); }

    std::string row(int r) const {
        std::string text = console.screen().row_text(r);
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    }

    // ANNA finishes level `level` with 250; the table screen runs until the
    // space bar. Row 25 comes back, or the report of an error stop.
    std::string finish(int level = 3) {
        state.player_name = "ANNA";
        state.level = level;
        state.score = level > 1 ? 250 : 0;
        backend.press(console::keys::space, std::chrono::milliseconds(1000));
        try {
            if (run_screen(GameScreen::top_ten_table, console, state) != GameScreen::main_menu) {
                return "not to the menu";
            }
        } catch (const console::ErrorStop& stop) {
            return "error stop: " + stop.report();
        }
        return row(25);
    }

    std::vector<std::string> shown_names() const {
        std::vector<std::string> names;
        for (int r = 11; r <= 20; ++r) {
            names.push_back(row(r).substr(std::min<std::size_t>(14, row(r).size()), 10));
        }
        return names;
    }

    ChosenDataFolder backend;
    console::Console console{backend};
    GameState state;
};

std::vector<std::string> names_in(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

fs::path too_long_folder(const fs::path& root) {
    fs::path folder = root;
    for (int level = 0; level < 30; ++level) {
        folder /= std::string(200, 'x');
    }
    return folder / "quilldrift";
}

TEST_F(OwnTableTest, ResultThatCannotBeSavedIsToldAndTheGameGoesOn) {
    const fs::path home = root() / "home";
    fs::create_directory(home);
    const fs::path read_only = root() / "read-only";
    fs::create_directory(read_only);
    put_file(read_only / "SCORE.DTA", in_blocks(placeholder_records(10)));
    fs::permissions(read_only / "SCORE.DTA", fs::perms(0444));
    test_support::give_to_normal_user(read_only);
    const fs::path planted = root() / "planted";
    fs::create_directory(planted);
    test_support::give_to_normal_user(planted);
    put_file(root() / "c" / "notes", "the player's notes");
    test_support::give_to_normal_user(root() / "c" / "notes");
    fs::create_symlink(root() / "c" / "notes", planted / "SCORE.DTA");
    struct Case {
        const char* label;
        fs::path data_folder;
        std::string why;
    };
    std::vector<Case> cases = {
        {"no folder: neither a data folder nor a home", {}, "No folder for your own table"},
        {"a home that may not be written", home / ".local" / "share" / "quilldrift",
         "Permission denied"},
        {"an own table made read-only", read_only, "Permission denied"},
        {"a path too long for the system", too_long_folder(root()), "File name too long"},
    };
    if (test_support::running_as_root()) {  // the link is another user's only then
        cases.push_back({"another user's link in the place of the own table", planted,
                         "SCORE.DTA is another user's link"});
    }
    const std::vector<std::string> in_root_before = names_in(root());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        state = GameState{};
        backend.data_folder = c.data_folder;
        const test_support::FolderMode home_mode(home, fs::perms(0555));
        const std::string shown = test_support::as_normal_user([this] {
            const std::string row_25 = finish();
            return row_25 + "|" + shown_names()[0] + "|" + std::to_string(state.marked_rank);
        });
        EXPECT_EQ(shown, "Your result could not be saved: " + c.why + "|QUILLDRIFT|0");
        EXPECT_TRUE(fs::is_empty(home));
        EXPECT_EQ(names_in(root()), in_root_before);
        EXPECT_EQ(file_bytes(read_only / "SCORE.DTA"), in_blocks(placeholder_records(10)));
        EXPECT_EQ(file_bytes(root() / "c" / "notes"), "the player's notes");
    }
}

// The placeholder table stands for a missing own table: a result that does
// not enter it needs no table, and no home either.
TEST_F(OwnTableTest, ResultThatDoesNotEnterNeedsNoHome) {
    for (const fs::path& folder : {fs::path(), too_long_folder(root())}) {
        SCOPED_TRACE(folder.string().substr(0, 40));
        backend.data_folder = folder;
        EXPECT_EQ(finish(1), "");
        EXPECT_EQ(shown_names(), std::vector<std::string>(10, "QUILLDRIFT"));
    }
    EXPECT_EQ(names_in(root()), (std::vector<std::string>{"b", "c", "d", "e", "f", "g", "h"}));
}

// The folder's table is read-only, so the result goes to the own table,
// whose path row 25 shows: UTF-8 in the PC's characters ("?" for what the
// PC set lacks), and cut in the middle when it is long.
TEST_F(OwnTableTest, PathOnRow25IsDrawnInThePcCharacters) {
    put_file(root() / "SCORE.DTA", in_blocks(placeholder_records(10)));
    fs::permissions(root() / "SCORE.DTA", fs::perms(0444));
    const struct {
        const char* label;
        fs::path data_folder;
        std::string shown_end;
    } cases[] = {
        {"accents and a euro sign", root() / "Zo\u00EB \u20AC", "/Zo\x89 ?/SCORE.DTA"},
        {"a long path", root() / std::string(60, 'd') / "\u00C7a",
         "dddd/\x80"
         "a/SCORE.DTA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        state = GameState{};
        backend.data_folder = c.data_folder;
        const std::string row_25 = finish();
        EXPECT_TRUE(row_25.starts_with("Your result was written to /")) << row_25;
        EXPECT_TRUE(row_25.ends_with(c.shown_end)) << row_25;
        EXPECT_LE(row_25.size(), 79u);
        EXPECT_EQ(read_top_ten(c.data_folder / "SCORE.DTA")[0].name, "ANNA");
    }
    EXPECT_NE(row(25).find("..."), std::string::npos) << "the long path is cut";
    EXPECT_EQ(row(25).size(), 79u);
}

}  // namespace
}  // namespace game
