// The class folder's table: when the current folder has no SCORE.DTA, the
// class folder's is the table, so that a whole class plays for one top ten
// from wherever each student starts the game; it is a folder's table with
// every rule of one (here: a read-only one sends the result to the own
// table), and without one the player's own table is kept, nothing made in
// the class folder.
#include <sys/stat.h>

#include <string>
#include <vector>

#include "../support/temp_folder.h"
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

class ClassTableTest : public GameTest {
  protected:
    void SetUp() override { fs::create_directory(class_folder()); }
    void TearDown() override { fs::remove_all(m_class_root); }
    fs::path here() const { return terminal.backend.root(); }
    fs::path own() const { return terminal.backend.own_folder(); }
    fs::path class_folder() const { return m_class_root / "7b"; }
    // ANNA finishes level 3 with 250; the table screen runs until the space bar.
    void finish() {
        state.player_name = "ANNA";
        state.level = 3;
        state.score = 250;
        state.typed_count = 23;
        terminal.backend.press(console::keys::space, milliseconds(1000));
        EXPECT_EQ(run_one(GameScreen::top_ten_table), GameScreen::main_menu);
    }

  private:
    fs::path m_class_root = test_support::unique_temp_folder("class-table");
};

TEST_F(ClassTableTest, TheClassFoldersTableWhenTheCurrentFolderHasNone) {
    struct Case {
        const char* label;
        std::vector<std::string> here;  // tables in the current folder
        std::vector<std::string> class_tables;
        bool class_folder_given;
        std::string written;  // "here/", "class/" or "own/" and the name
    };
    const Case cases[] = {
        {"the current folder's first", {"SCORE.DTA"}, {"SCORE.DTA"}, true, "here/SCORE.DTA"},
        {"the class folder's", {}, {"SCORE.DTA"}, true, "class/SCORE.DTA"},
        {"a class table copied from a PC disk", {}, {"score.dta"}, true, "class/score.dta"},
        {"a class folder without a table: the own", {}, {}, true, "own/SCORE.DTA"},
        {"no class folder: the own", {}, {"SCORE.DTA"}, false, "own/SCORE.DTA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        GameState fresh;
        state = fresh;
        fs::remove_all(own());
        fs::remove(here() / "SCORE.DTA");
        fs::remove_all(class_folder());
        fs::create_directory(class_folder());
        for (const std::string& name : c.here) {
            put_file(here() / name, delivered);
        }
        for (const std::string& name : c.class_tables) {
            put_file(class_folder() / name, delivered);
        }
        // Chosen when the table is first visited, from the game's state.
        state.class_folder = c.class_folder_given ? class_folder() : fs::path();
        finish();
        const std::string place = c.written.substr(0, c.written.find('/'));
        const fs::path folder = place == "here"    ? here()
                                : place == "class" ? class_folder()
                                                   : own();
        const fs::path written = folder / fs::path(c.written).filename();
        EXPECT_EQ(file_bytes(written), with_anna);
        for (const std::string& name : c.class_tables) {
            if (class_folder() / name != written) {
                EXPECT_EQ(file_bytes(class_folder() / name), delivered) << name;
            }
        }
        const auto entries = std::distance(fs::directory_iterator(class_folder()), {});
        EXPECT_EQ(entries, static_cast<long>(c.class_tables.size())) << "a file made in the class";
    }
}

TEST_F(ClassTableTest, TheClassTableKeepsTheRulesOfAFoldersTable) {
    const fs::path table = class_folder() / "SCORE.DTA";
    put_file(table, delivered);
    fs::permissions(table, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    state.top_ten_file = locate_top_ten_file(terminal.console, class_folder());
    EXPECT_EQ(state.top_ten_file->owner, TableOwner::folder);
    EXPECT_EQ(state.top_ten_file->path, table);
    finish();
    EXPECT_EQ(row(25), "Your result was written to " + (own() / "SCORE.DTA").string());
    EXPECT_EQ(file_bytes(table), delivered);
    EXPECT_EQ(file_bytes(own() / "SCORE.DTA"), with_anna);
}

}  // namespace
}  // namespace game
