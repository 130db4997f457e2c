// Start-up: the title falls letter by letter while its tune plays, the
// subtitle slides in from the left, and the start prompt waits for the
// learner to play or read the instructions.
#include "game/start_up.h"

#include <chrono>
#include <string>
#include <string_view>

#include "game/page_keys.h"
#include "game/top_ten_file.h"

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

// The drop in steps from 0: piece k + 2 falls down column 15 + k, one
// step a row from row 2 to row 12, each step erasing the row above; piece
// 1, the leading blank, is never drawn.
constexpr int drop_rows = title_row - 1;
constexpr int drop_steps = (static_cast<int>(title_text.size()) - 1) * drop_rows;

void draw_drop_step(console::Console& console, int step) {
    const int k = step / drop_rows;
    const int row = 2 + step % drop_rows;
    const int column = title_first_column + k;
    console.write_at(row, column, piece(title_text, k + 2));
    console.write_at(row - 1, column, erase_cell);
}

// Step 0 is drawn by open_title; each step stands for a moment.
void title_drop(console::Console& console) {
    console.drawing_pause(fall_row_pause);
    for (int step = 1; step < drop_steps; ++step) {
        draw_drop_step(console, step);
        console.drawing_pause(fall_row_pause);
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

// The title's first frame: the first piece on row 2 of the cleared
// 40-column screen, the cursor hidden.
void open_title(console::Console& console) {
    console.clear();
    console.set_width(40);
    console.hide_cursor();
    draw_drop_step(console, 0);
}

void finish_title(console::Console& console) {
    title_drop(console);
    console.write_at(23, 1, credit_line);
    console.play(subtitle_tune);
    subtitle_slide_in(console);
    subtitle_drift(console);
    console.drawing_pause(title_hold);
}

}  // namespace

void draw_title(console::Console& console) {
    open_title(console);
    finish_title(console);
}

// The tables are constant data of the program, so there is nothing to load.
// The first frame shown is the title's own, its first piece on row 2; the
// title tune starts with it, and the top-ten table is looked for after it,
// so that neither the speaker's thread nor the file worker's holds it back.
GameScreen title_sequence(console::Console& console, GameState& state) {
    console.set_colour(console::normal_colours);
    console.set_width(80);
    console.clear();
    open_title(console);
    console.present();
    console.play(title_tune);
    state.top_ten_file = locate_top_ten_file(console, state.class_folder);
    finish_title(console);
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
