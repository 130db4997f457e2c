// A simulated learner on the virtual clock, who types `r` for every fourth
// `e` and is slow on `q`: a week of keyhaven sessions and letter races
// recorded into a database of the test's own makes `e` and `q` the focus
// keys, --adapt then brings them up at least twice as often per character
// (keyhaven over 50 lines, quilldrift's letter race over 10 races), and
// after a further week in which `e` is typed right, `e` leaves the focus.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "console/test_backend.h"
#include "game/game.h"
#include "game/tables.h"
#include "practice/keyhaven.h"
#include "progress/focus_keys.h"
#include "progress/store/database_log.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using console::Key;
using console::Screen;

constexpr int learner_level = 7;  // its share holds both e and q
constexpr int days_per_week = 7;
constexpr int lines_per_session = 20;
constexpr int races_per_day = 2;

// What the learner does at a wait of the program.
enum class Answer { typed, waits, done };

// A test terminal whose learner answers whenever the program waits with no
// key left, from the screen as it was last shown.
class LearnerBackend : public console::TestBackend {
  public:
    std::function<Answer(LearnerBackend&, const Screen&)> learner;

    void present(const Screen& screen) override {
        m_screen = screen;
        TestBackend::present(screen);
    }
    std::optional<Key> read_key(console::SteadyTime deadline) override {
        if (keys_left() == 0 && learner(*this, m_screen) == Answer::done &&
            deadline > steady_now()) {
            throw console::ScriptExhausted();
        }
        return TestBackend::read_key(deadline);
    }

  private:
    Screen m_screen;
};

// Whether a wrong key is followed by the right one: in the letter race the
// falling letter waits for it; a practice line goes on.
enum class Mistakes { corrected, left };

// How the learner types a character: `r` for every fourth `e` while `e` is
// still weak; `q` in 900 ms, the rest in 200.
struct Learner {
    bool mistypes_e = true;
    int e_seen = 0;

    void type(LearnerBackend& backend, char character, Mistakes mistakes) {
        if (character == 'e' && mistypes_e && ++e_seen % 4 == 0) {
            backend.type("r", 200ms);
            if (mistakes == Mistakes::left) {
                return;
            }
        }
        backend.type(std::string(1, character), character == 'q' ? 900ms : 200ms);
    }
};

std::string row_from(const Screen& screen, int row, int column) {
    std::string text = screen.row_text(row).substr(static_cast<std::size_t>(column - 1));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// The characters of the lines or letters that came up, for the shares.
struct CameUp {
    std::map<char, int> counts;
    int characters = 0;

    void add(std::string_view text) {
        for (const char character : text) {
            ++counts[character];
            ++characters;
        }
    }
    float share(char character) const {
        const auto found = counts.find(character);
        const int count = found == counts.end() ? 0 : found->second;
        return static_cast<float>(count) / static_cast<float>(characters);
    }
};

class SimulatedLearner : public ::testing::Test {
  protected:
    void SetUp() override {
        m_folder = test_support::unique_temp_folder("learner");
        m_store.file = m_folder / "state" / "progress.db";
    }
    void TearDown() override { fs::remove_all(m_folder); }

    static console::LocalTime day(int number, int hour) {
        return {2026, 12, number, hour, 0, 0, 0};
    }

    std::string focus_keys_on(int number) const {
        return progress::focus_characters(progress::load_focus_keys(m_store, day(number, 23)));
    }

    // One keyhaven session of `lines` lines of the delivered practice file,
    // each typed to its end and ended with Enter, then ESC and Enter.
    CameUp practice(const console::LocalTime& time, int lines, progress::ProgressLog& log,
                    const std::string& focus_keys = {}) {
        LearnerBackend backend;
        backend.set_local_time(time);
        fs::copy_file(fs::path(SOURCE_DIR) / "practice/keyhaven.fil",
                      backend.root() / "keyhaven.fil");
        CameUp shown;
        int waits = 0;
        backend.learner = [&](LearnerBackend& b, const Screen& screen) {
            ++waits;
            if (waits == 1 || waits == lines + 3) {
                b.press(console::keys::enter, 300ms);  // the go-on prompt, the closing screen
            } else if (waits <= lines + 1) {
                const std::string typed_row = screen.row_text(16);
                const auto column = static_cast<int>(typed_row.find('_')) + 1;
                const std::string line = row_from(screen, 14, column);
                shown.add(line);
                for (const char character : line) {
                    m_learner.type(b, character, Mistakes::left);
                }
                b.press(console::keys::enter, 300ms);
            } else if (waits == lines + 2) {
                b.press(console::keys::escape, 300ms);
            } else {
                return Answer::done;
            }
            return Answer::typed;
        };
        console::Console console(backend);
        practice::ProgramValues values;
        values.progress_log = &log;
        values.focus_keys = focus_keys;
        practice::run_screens(console, values, practice::PracticeScreen::title_screen);
        return shown;
    }

    // Letter races of level 7 for a Beginning player, each typed letter by
    // letter as it comes and its results page left with Enter.
    CameUp letter_races(const console::LocalTime& time, int races, progress::ProgressLog& log,
                        const std::string& focus_keys = {}) {
        LearnerBackend backend;
        backend.set_local_time(time);
        CameUp came_up;
        std::string item;
        backend.learner = [&](LearnerBackend& b, const Screen& screen) {
            if (screen.row_text(23).find("Your score is") == std::string::npos) {
                b.press(console::keys::enter, 300ms);  // the results' practice pause
                return Answer::typed;
            }
            const std::string shown = screen.row_text(20) + screen.row_text(23);
            if (shown == item) {
                return Answer::waits;
            }
            item = shown;
            const auto letter = static_cast<char>(screen.cell(20, 36).character);
            came_up.add(std::string(1, letter));
            m_learner.type(b, letter, Mistakes::corrected);
            return Answer::typed;
        };
        console::Console console(backend);
        game::GameState state;
        state.level = learner_level;
        state.pool_size = game::pool_size_for(learner_level);
        state.progress_log = &log;
        state.focus_keys = focus_keys;
        for (int race = 0; race < races; ++race) {
            item.clear();
            EXPECT_EQ(game::run_screen(game::GameScreen::letter_race, console, state),
                      game::GameScreen::letter_results);
            game::run_screen(game::GameScreen::letter_results, console, state);
        }
        return came_up;
    }

    // A week of practice from day `first` on, recorded.
    void practise_a_week(int first) {
        progress::DatabaseLog log(m_store);
        for (int number = first; number < first + days_per_week; ++number) {
            practice(day(number, 18), lines_per_session, log);
            letter_races(day(number, 19), races_per_day, log);
        }
        ASSERT_FALSE(log.failure()) << log.failure()->reason;
    }

    Learner m_learner;
    fs::path m_folder;
    progress::StoreOptions m_store;
};

void expect_twice_as_often(const CameUp& plain, const CameUp& adapted, const char* keys) {
    for (const char* key = keys; *key != '\0'; ++key) {
        SCOPED_TRACE(std::string("key ") + *key);
        EXPECT_GT(plain.share(*key), 0);
        EXPECT_GE(adapted.share(*key), 2 * plain.share(*key));
    }
}

TEST_F(SimulatedLearner, AdaptBringsTheWeakKeysUpUntilTheyAreMended) {
    practise_a_week(1);
    const std::string focus = focus_keys_on(7);
    EXPECT_NE(focus.find('e'), std::string::npos) << focus;
    EXPECT_NE(focus.find('q'), std::string::npos) << focus;

    progress::MemoryProgressLog unrecorded;
    const CameUp plain_lines = practice(day(8, 9), 50, unrecorded);
    const CameUp adapted_lines = practice(day(8, 9), 50, unrecorded, focus);
    expect_twice_as_often(plain_lines, adapted_lines, "eq");
    const CameUp plain_letters = letter_races(day(8, 10), 10, unrecorded);
    const CameUp adapted_letters = letter_races(day(8, 10), 10, unrecorded, focus);
    expect_twice_as_often(plain_letters, adapted_letters, "eq");

    m_learner.mistypes_e = false;
    practise_a_week(8);
    const std::string mended = focus_keys_on(14);
    EXPECT_EQ(mended.find('e'), std::string::npos) << mended;
    EXPECT_NE(mended.find('q'), std::string::npos) << mended;
}

}  // namespace
