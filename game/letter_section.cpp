// The letter section: introduction page, letter race and letter results page.
#include "game/letter_section.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "game/falling_race.h"
#include "game/layout.h"
#include "game/layout_pages.h"
#include "game/layout_pool.h"
#include "game/level_heading.h"
#include "game/page_keys.h"
#include "game/player_name.h"
#include "game/race_record.h"
#include "game/tables.h"

namespace game {

namespace {

// Draws each screen of the section, waits for its keys and returns the GameScreen to show next.
// The introduction leads to the race, which hands its score, error count and error list to the
// results page through the shared GameState. FallingRace runs the fall and calls on LetterRace to
// put up a letter and judge the keys typed. A race record is started before the run; the results
// page records it, and leaving the race for another screen drops it.
constexpr int banner_copies = 9;
// The block cursor blinks in the gap between the introduction's markers.
constexpr Place introduction_gap{7, 29};

// Index 0 stands on screen row 5, so the marker row at index 2 is row 7 and the "asdf" row at
// index 11 is row 16. introduction_gap and introduction_key_names hold such screen positions and
// must move with any row added or taken out above them.
constexpr std::array<std::string_view, 15> introduction_rows = {
    "  On the next screen near the bottom, a letter will appear between",
    "",
    "                      =====   =====",
    "",
    "  Type the letter which appears there.",
    "",
    "  You will have limited time, represented by a letter descending from the top",
    "of the screen.  When the time is up, you will hear a beep.",
    "",
    "  If you type the wrong letter, you will hear a beep.",
    "",
    "  Place the fingers of your left hand on asdf, and the fingers of your right",
    "hand on jkl;",
    "",
    "  Press `f' to begin.",
};

// The home keys that the introduction names (rows 16 and 17), which a
// layout moves (layout_pages.h).
constexpr std::array<NamedKeys, 2> introduction_key_names = {{
    {16, 42, "asdf"},
    {17, 9, "jkl;"},
}};

// The cursor leaves every page of the section hidden, shaped as scan line 7.
void hide_block_cursor(console::Console& console) {
    console.hide_cursor();
    console.set_cursor_shape(7, 7);
}

void draw_introduction(console::Console& console, const GameState& state) {
    console.clear();
    write_level_heading(console, level_heading, "LEVEL", state.level, "  LETTERS");
    console.locate(5, 1);
    for (std::size_t index = 0; index < introduction_rows.size(); ++index) {
        const int row = 5 + static_cast<int>(index);
        console.write(
            row_in_layout(state.layout, row, introduction_rows[index], introduction_key_names));
        console.line_end();
    }
    console.hide_cursor();
    console.write_at(page_key_row, 1, page_key_line);
    // A block cursor blinks where the letter will stand, between the markers.
    console.set_cursor_shape(0, 7);
    console.locate(introduction_gap.row, introduction_gap.column);
    console.show_cursor();
}

// Seconds times hours of the clock text, each from its own reading, seconds
// first: 0 whenever either reads 0.
std::int32_t clock_seed(console::Console& console) {
    // Two statements fix the order of the readings; within one product C++ would leave it open. At
    // 30 seconds and 14 hours the seed is 420.
    const double seconds = clock_seconds(console.clock_text());
    const double hours = clock_hours(console.clock_text());
    return static_cast<std::int32_t>(std::lround(seconds * hours));
}

// Runs before the FallingRace is built, so the reseed comes ahead of the race. The score and error
// count are not reset here but in letter_race.
void set_up_letter_race(console::Console& console, GameState& state) {
    console.clear();
    hide_block_cursor(console);
    console.reseed(clock_seed(console));
    console.write_at(letter_markers_place.row, letter_markers_place.column, letter_markers);
    write_level_heading(console, race_heading, "LEVEL ", state.level, "  LETTERS");
    console.write_at(page_key_row, 1, page_key_line);
}

// The item is one character wide, so a single blank erases it, and the shared letter_column keeps
// fall, arrow and target slot in line. The numbers drawn index the letter pool, so pool_size must
// not exceed the pool's length.
RaceParameters letter_race_parameters(const GameState& state) {
    return RaceParameters{
        .numbers_drawn = state.pool_size,
        .falling_column = letter_column,
        .erase_text = " ",
        .step_factor = skill_row(state.skill_level).letter_step_factor,
        .warm_up = WarmUp::three_steps,
        .hit_points = 2,
        .arrow_column = letter_column,
        .fall_end_column = letter_column,
        .fall_end_text = " ",
        .status_wording = " and your maximimum is",
        .results_page = GameScreen::letter_results,
        .focus = focus_letters(state),
    };
}

// The letters of the race: one character of the level's share of the
// letter pool, as the layout types it, at a time, typed exactly.
class LetterRace final : public RaceSection {
  public:
    // Console and state are held by reference and must outlive the race; the pool is fetched once,
    // for the layout in force at the start.
    LetterRace(console::Console& console, GameState& state)
        : m_console(console), m_state(state), m_pool(layout_letter_pool(state.layout)) {}

    // Numbers count from 1, so number 1 takes m_pool[0]; the index is unchecked, and a number
    // outside 1 to the pool's length would read out of bounds.
    std::string put_item(int number, int) override {
        m_target = m_pool[static_cast<std::size_t>(number - 1)];
        m_console.write_at(letter_banner_place.row, letter_banner_place.column,
                           std::string(banner_copies, m_target));
        m_console.write_at(slot_row, letter_column, std::string(1, m_target));
        m_state.race_keys.came_up(target());
        // Read after both writes, so the time spent drawing the letter does not count against the
        // player.
        m_shown_at = m_console.steady_now();
        return std::string(1, m_target);
    }

    // A letter's time to type runs from its showing in the target slot.
    KeyAnswer handle_key(console::Key key) override {
        // The target is tested before the page keys, and case counts: for the target `f' a typed
        // `F' is an error.
        if (key == console::keys::character(m_target)) {
            m_state.race_keys.typed_right(target());
            // A wrong key leaves m_shown_at alone: a letter shown at 0 ms, missed at 400 and hit
            // at 900 is timed at 900 ms.
            m_state.race_keys.time_to_type(target(), m_console.steady_now() - m_shown_at);
            return KeyAnswer::hit();
        }
        if (key == escape_key) {
            return KeyAnswer::leave(GameScreen::main_menu);
        }
        // Leads to the results page, so letter_race keeps the record, unlike the exits by escape
        // and F2. None of the three counts as an error.
        if (key == f1_key) {
            return KeyAnswer::leave(GameScreen::letter_results);
        }
        if (key == f2_key) {
            return KeyAnswer::leave(GameScreen::letter_introduction);
        }
        // The falling letter goes into the list, not the key typed, and it
        // can still be hit.
        m_console.beep();
        record_error(m_state, m_target);
        m_state.race_keys.typed_wrong(target(), tallied_character(key));
        return KeyAnswer::go_on();
    }

  private:
    // Where char is signed, a letter above 127 would be negative; the cast turns -28 into 228.
    unsigned char target() const { return static_cast<unsigned char>(m_target); }

    console::Console& m_console;
    GameState& m_state;
    std::string m_pool;
    // A placeholder until put_item sets it; put_item has to run before handle_key, or the space
    // bar would count as a hit.
    char m_target = ' ';
    console::SteadyTime m_shown_at{};
};

// write_number puts the blanks around a number itself, so the texts beside it carry none: a score
// of 12 gives "You scored 12 and the maximum".
void write_score_line(console::Console& console, const GameState& state) {
    console.write("You scored");
    console.write_number(state.score);
    console.write("and the maximum you have obtained on this level is");
    console.write_number(state.best_score);
    console.write(".");
    console.line_end();
}

void write_error_lines(console::Console& console, const GameState& state) {
    console.write("You made");
    console.write_number(static_cast<float>(state.error_count));
    console.write("error(s) ");
    write_player_name(console, state.player_name, 1);
    console.write(".");
    console.line_end();
    console.line_end();
    console.write("Your error(s) were the letters ");
    // The list is read from place 1, and the bound keeps the loop inside it when more errors were
    // made than it has places; the count printed above still gives them all.
    for (int place = 1; place <= std::min(state.error_count, error_list_places); ++place) {
        console.write(std::string(1, state.error_list[static_cast<std::size_t>(place)]));
        console.write(",");
    }
    console.line_end();
}

constexpr PracticePrompts letter_prompts{
    1,
    "If you would like to practice these letters, do so now.",
    "When you are done, simply press the enter key",
};

}  // namespace

GameScreen letter_introduction(console::Console& console, GameState& state) {
    draw_introduction(console, state);
    for (;;) {
        const console::Key key = console.wait_key();
        // The page left its block cursor showing, so each way out hides it first. Keys that match
        // no test, a capital `F' among them, just bring another wait.
        if (key == f2_key) {
            hide_block_cursor(console);
            return has_exercises(state.skill_level) ? GameScreen::exercise_4
                                                    : GameScreen::main_menu;
        }
        if (key == escape_key) {
            hide_block_cursor(console);
            return GameScreen::main_menu;
        }
        if (key == console::keys::character('f') || key == f1_key) {
            hide_block_cursor(console);
            return GameScreen::letter_race;
        }
    }
}

GameScreen letter_race(console::Console& console, GameState& state) {
    set_up_letter_race(console, state);
    FallingRace race(console, state, letter_race_parameters(state));
    state.error_count = 0;
    state.score = 0;
    start_race_record(state, progress::RaceKind::letters);
    LetterRace letters(console, state);
    const GameScreen next = race.run(letters);
    // The results page is the one exit that still needs the record, since it calls record_race; on
    // any other the unfinished race is dropped.
    if (next != GameScreen::letter_results) {
        drop_race_record(state);
    }
    return next;
}

GameScreen letter_results(console::Console& console, GameState& state) {
    give_page_key_codes(console);
    console.clear();
    write_level_heading(console, results_heading, "LEVEL", state.level, " LETTERS");
    console.line_end();
    write_score_line(console, state);
    // Comes before the test for errors, so that a faultless race, which returns early, is recorded
    // too.
    record_race(console, state, progress::RaceKind::letters);
    if (state.error_count == 0) {
        // The congratulations page reads this to choose its exits: with letters set, F2 replays
        // the letter race and F1 or enter goes on to the after-letter branch.
        state.finished_section = FinishedSection::letters;
        return GameScreen::congratulations_page;
    }
    write_error_lines(console, state);
    switch (practice_pause(console, letter_prompts)) {
        case PauseExit::main_menu:
            return GameScreen::main_menu;
        case PauseExit::replay:
            return GameScreen::letter_race;
        case PauseExit::way_on:
            break;
    }
    console.hide_cursor();
    return GameScreen::after_letter_branch;
}

}  // namespace game
