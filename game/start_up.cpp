// Start-up: the title falls letter by letter while its tune plays, the
// subtitle slides in from the left, and the start prompt waits for the
// learner to play or read the instructions.
#include "game/start_up.h"

#include <chrono>
#include <string>
#include <string_view>

#include "game/page_keys.h"

namespace game {

namespace {

using std::chrono::milliseconds;

constexpr std::string_view title_text = " QUILLDRIFT ";
constexpr std::string_view subtitle_text = " The Nimble Finger Test";
constexpr std::string_view credit_line = " QUILLDRIFT - a falling-letters game";
constexpr std::string_view start_prompt_text = "PRESS THE SPACE BAR TO PLAY OR i FOR INSTRUCTIONS";
constexpr std::string_view title_tune = "MB ABC BCA FGE GFE ABC";
constexpr std::string_view subtitle_tune = "MB FGGF";

// The character the title erases with, a blank on the PC character set.
const std::string erase_cell(1, static_cast<char>(255));

// The pace of the title. A letter falls eleven rows, so at 20 ms a row
// each fall takes about a fifth of a second and the whole drop about two
// and a half; the subtitle's 31 steps at 30 ms take about one second; the
// finished title then stands for just over a second. The whole sequence
// lasts about four and a half seconds, short enough not to try a learner
// who has seen it before.
constexpr milliseconds fall_row_pause{20};
constexpr milliseconds subtitle_step_pause{30};
constexpr milliseconds title_hold{1200};

constexpr int title_row = 12;
constexpr int title_first_column = 15;
constexpr int subtitle_row = 15;
constexpr int subtitle_drift_columns = 8;

std::string_view piece(std::string_view text, int number) {
    return text.substr(static_cast<std::size_t>(number - 1), 1);
}

// Piece k + 2 falls down column 15 + k, each step erasing the row above;
// piece 1, the leading blank, is never drawn.
void title_drop(console::Console& console) {
    const int pieces = static_cast<int>(title_text.size());
    for (int k = 0; k + 2 <= pieces; ++k) {
        const int column = title_first_column + k;
        for (int row = 2; row <= title_row; ++row) {
            console.write_at(row, column, piece(title_text, k + 2));
            console.write_at(row - 1, column, erase_cell);
            console.drawing_pause(fall_row_pause);
        }
    }
}

// After step n the first n columns hold the last n characters of the
// subtitle, so it enters from the left edge, its end first.
void subtitle_slide_in(console::Console& console) {
    const int pieces = static_cast<int>(subtitle_text.size());
    for (int n = 1; n <= pieces; ++n) {
        for (int column = 1; column <= n; ++column) {
            console.write_at(subtitle_row, column, piece(subtitle_text, pieces - n + column));
        }
        console.drawing_pause(subtitle_step_pause);
    }
}

// The leading blank covers the character left behind at each step.
void subtitle_drift(console::Console& console) {
    for (int column = 1; column <= subtitle_drift_columns; ++column) {
        console.write_at(subtitle_row, column, subtitle_text);
        console.drawing_pause(subtitle_step_pause);
    }
}

}  // namespace

void draw_title(console::Console& console) {
    console.clear();
    console.set_width(40);
    console.hide_cursor();
    title_drop(console);
    console.write_at(23, 1, credit_line);
    console.play(subtitle_tune);
    subtitle_slide_in(console);
    subtitle_drift(console);
    console.drawing_pause(title_hold);
}

// The tables are constant data of the program, so there is nothing to load.
GameScreen title_sequence(console::Console& console, GameState&) {
    console.set_colour(console::normal_colours);
    console.set_width(80);
    console.clear();
    console.play(title_tune);
    draw_title(console);
    console.set_width(80);
    console.clear();
    give_page_key_codes(console);
    console.empty_keyboard();
    return GameScreen::start_prompt;
}

// Any key but "I", "i" and the space bar is dropped without a sound.
GameScreen start_prompt(console::Console& console, GameState&) {
    console.write_at(24, 1, start_prompt_text);
    for (;;) {
        const console::Key key = console.wait_key();
        if (console::keys::either_case(key, 'I')) {
            return GameScreen::instructions_page_1;
        }
        if (key == console::keys::space) {
            return GameScreen::main_menu;
        }
    }
}

}  // namespace game
