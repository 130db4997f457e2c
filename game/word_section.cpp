// The word section: introduction, additional instructions, word race and word results page.
#include "game/word_section.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "game/falling_race.h"
#include "game/layout.h"
#include "game/layout_levels.h"
#include "game/level_heading.h"
#include "game/page_keys.h"
#include "game/player_name.h"
#include "game/race_record.h"
#include "game/tables.h"

namespace game {

namespace {

constexpr int banner_width = 79;  // row 1 up to the column before the wrap
constexpr float words_per_minute_factor = 0.444f;

constexpr std::array<std::string_view, 7> introduction_rows = {
    "",
    "  On the next screen near the bottom a word will be printed between",
    "",
    "                            =====        =====",
    "",
    "  Type the word and associated punctuation exactly as you",
    "see it.  Then press the SPACE BAR.",
};

constexpr std::array<std::string_view, 15> additional_rows = {
    "  The letters you type will appear immediatly below",
    "",
    "                            =====        =====",
    "",
    "  If you press the wrong key, you will hear a beep.",
    "",
    "  You will have limited time, represented by a falling word, to type the word.",
    "When the time is up, you will hear a beep, and a new word will appear.",
    "",
    "  In any case, type the word between the",
    "",
    "                              =====       =====",
    "and press the space bar.",
    "",
    "Press `f' to begin.",
};

void write_rows(console::Console& console, const auto& rows) {
    for (const std::string_view row : rows) {
        console.write(row);
        console.line_end();
    }
}

// Where F2 leads from the two pages before the race: back to the word
// practice page, which Advanced players never see, or else to the letter
// results.
GameScreen page_before_words(const GameState& state) {
    return has_word_practice(state.skill_level) ? GameScreen::word_practice_page
                                                : GameScreen::letter_results;
}

// The keys that the two pages before the race share; nothing for a key
// that the page ignores.
std::optional<GameScreen> page_key_choice(const GameState& state, console::Key key) {
    if (key == escape_key) {
        return GameScreen::main_menu;
    }
    if (key == f2_key) {
        return page_before_words(state);
    }
    if (key == console::keys::character('f') || key == f1_key) {
        return GameScreen::word_race;
    }
    return std::nullopt;
}

void set_up_word_race(console::Console& console, GameState& state) {
    console.clear();
    state.error_count = 0;
    state.typed_count = 0;
    state.score = state.carried_score;
    console.write_at(word_markers_place.row, word_markers_place.column, word_markers);
    console.hide_cursor();
    console.write_at(page_key_row, 1, page_key_line);
    write_level_heading(console, race_heading, "LEVEL ", state.level, "  WORDS");
}

RaceParameters word_race_parameters(const GameState& state) {
    return RaceParameters{
        .numbers_drawn = words_per_level,
        .falling_column = word_column,
        .erase_text = "       ",
        .step_factor = skill_row(state.skill_level).word_step_factor,
        .warm_up = WarmUp::none,
        .hit_points = 10,
        .arrow_column = word_arrow_column,
        .fall_end_column = word_column,
        .fall_end_text = "       ",
        .status_wording = " and your maximum is",
        .results_page = GameScreen::word_results,
        .focus = focus_words(state),
    };
}

// The words of the race: each typed exactly, character by character, with
// every key echoed below it, and confirmed with the space bar.
class WordRace final : public RaceSection {
  public:
    WordRace(console::Console& console, GameState& state) : m_console(console), m_state(state) {}

    std::string put_item(int number, int fall_row) override {
        m_word = std::string(layout_word(m_state.layout, m_state.level, number));
        // What is left of the previous copy: the hit row, or the echo row
        // after a copy that landed.
        m_console.write_at(fall_row, word_column, std::string(8, ' '));
        write_banner();
        m_position = 1;
        m_console.write_at(word_slot_place.row, word_slot_place.column, std::string(8, ' '));
        m_console.write_at(slot_row, word_column, m_word);
        m_console.write_at(echo_row, word_column, std::string(18, ' '));
        tally_came_up();
        m_last_key_at = m_console.steady_now();
        return m_word;
    }

    // A key's time to type runs from the key before it within the word,
    // right or wrong, and for the first from the word's showing.
    KeyAnswer handle_key(console::Key key) override {
        if (key == escape_key) {
            return KeyAnswer::leave(GameScreen::main_menu);
        }
        const console::SteadyTime now = m_console.steady_now();
        const console::SteadyClock::duration time = now - std::exchange(m_last_key_at, now);
        m_console.write_at(echo_row, word_column - 1 + m_position, key.text());
        if (key == console::keys::space && complete()) {
            m_state.typed_count += static_cast<float>(m_position);
            m_state.race_keys.typed_right(' ');
            m_state.race_keys.time_to_type(' ', time);
            return KeyAnswer::hit();
        }
        if (key == f1_key) {
            return KeyAnswer::leave(GameScreen::word_results);
        }
        if (key == f2_key) {
            return KeyAnswer::leave(GameScreen::word_introduction);
        }
        if (!complete() && key == console::keys::character(expected())) {
            const auto character = static_cast<unsigned char>(expected());
            m_state.race_keys.typed_right(character);
            m_state.race_keys.time_to_type(character, time);
            ++m_position;
            return KeyAnswer::go_on();
        }
        m_console.beep();
        const char due = complete() ? ' ' : expected();
        record_error(m_state, due);
        m_state.race_keys.typed_wrong(static_cast<unsigned char>(due), tallied_character(key));
        return KeyAnswer::go_on();
    }

  private:
    // Every character typed right; only the space bar is missing. A wrong
    // key here has no character of the word to record, so the list shows a
    // blank: the space bar was what was expected.
    bool complete() const { return m_position == static_cast<int>(m_word.size()) + 1; }
    char expected() const { return m_word[static_cast<std::size_t>(m_position - 1)]; }

    // A word is typed with the space bar that confirms it, so the space
    // comes up with every word as its characters do.
    void tally_came_up() {
        for (const char character : m_word) {
            m_state.race_keys.came_up(static_cast<unsigned char>(character));
        }
        m_state.race_keys.came_up(' ');
    }

    // Five copies on a blank row 1, so that nothing of a longer word stays.
    void write_banner() {
        std::string banner(banner_width, ' ');
        for (const int column : word_banner_columns) {
            banner.replace(static_cast<std::size_t>(column - 1), m_word.size(), m_word);
        }
        m_console.write_at(banner_row, 1, banner);
    }

    console::Console& m_console;
    GameState& m_state;
    std::string m_word;
    int m_position = 1;
    console::SteadyTime m_last_key_at{};
};

void write_score_lines(console::Console& console, GameState& state) {
    console.write("  You scored");
    console.write_number(state.score);
    console.write("and the maximum you have obtained on this level is");
    console.write_number(state.best_score);
    console.write(".");
    console.line_end();
    // The same factor whether the race ran its 30 seconds or was cut short.
    state.typed_count = console::round_to_whole(state.typed_count * words_per_minute_factor);
    console.write_at(6, 3, "You typed at");
    console.write_number(state.typed_count);
    console.write(" words per minute.");
    console.line_end();
}

void write_error_line(console::Console& console, const GameState& state) {
    console.write_at(8, 3, "You made");
    console.write_number(static_cast<float>(state.error_count));
    console.write("error(s) ");
    write_player_name(console, state.player_name, 2);
    console.write(". ");
    console.write("Your errors were the letters ");
    for (int place = 1; place <= std::min(state.error_count, error_list_places); ++place) {
        console.write(std::string(1, state.error_list[static_cast<std::size_t>(place)]));
        console.write(", ");
    }
    console.line_end();
}

constexpr PracticePrompts word_prompts{
    3,
    "If you would like to practice these letters, do so now.",
    "When you are done, simply press the enter key.",
};

}  // namespace

GameScreen word_introduction(console::Console& console, GameState& state) {
    give_page_key_codes(console);
    console.clear();
    write_level_heading(console, level_heading, "LEVEL", state.level, "  WORDS");
    write_rows(console, introduction_rows);
    state.carried_score = state.score;
    console.line_end();
    console.write("Press `f' to begin or `i' for additional instructions.");
    console.hide_cursor();
    console.write_at(page_key_row, 1, page_key_line);
    for (;;) {
        const console::Key key = console.wait_key();
        if (key == console::keys::character('i')) {
            return GameScreen::word_additional_instructions;
        }
        if (const auto next = page_key_choice(state, key)) {
            return *next;
        }
    }
}

GameScreen word_additional_instructions(console::Console& console, GameState& state) {
    console.clear();
    write_rows(console, additional_rows);
    console.hide_cursor();
    console.write_at(page_key_row, 1, page_key_line);
    for (;;) {
        if (const auto next = page_key_choice(state, console.wait_key())) {
            return *next;
        }
    }
}

// The race goes on with the random numbers where the earlier draws left
// them; only the letter race reseeds.
GameScreen word_race(console::Console& console, GameState& state) {
    set_up_word_race(console, state);
    FallingRace race(console, state, word_race_parameters(state));
    start_race_record(state, progress::RaceKind::words);
    WordRace words(console, state);
    const GameScreen next = race.run(words);
    if (next != GameScreen::word_results) {
        drop_race_record(state);
    }
    return next;
}

GameScreen word_results(console::Console& console, GameState& state) {
    console.clear();
    write_level_heading(console, results_heading, "LEVEL", state.level, " WORDS");
    console.line_end();
    write_score_lines(console, state);
    record_race(console, state, progress::RaceKind::words);
    if (state.error_count == 0) {
        state.finished_section = FinishedSection::words;
        return GameScreen::congratulations_page;
    }
    write_error_line(console, state);
    switch (practice_pause(console, word_prompts)) {
        case PauseExit::main_menu:
            return GameScreen::main_menu;
        case PauseExit::replay:
            state.score = state.carried_score;
            return GameScreen::word_race;
        case PauseExit::way_on:
            break;
    }
    // The cursor stays shown on the way to the replay question.
    return GameScreen::replay_question;
}

}  // namespace game
