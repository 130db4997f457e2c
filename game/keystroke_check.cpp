// The keystroke check: compares each key with the expected character and
// answers a wrong one with the beep and a message on the message row.
#include "game/keystroke_check.h"

#include <optional>
#include <string>
#include <utility>

#include "game/page_keys.h"

namespace game {

namespace {

constexpr std::string_view error_message = "You made an error with your last keystroke.  ";

// The page keys end the check without being written or counted.
std::optional<CheckOutcome> page_key_outcome(console::Key key) {
    if (key == f1_key) {
        return CheckOutcome::next_page;
    }
    if (key == f2_key) {
        return CheckOutcome::last_page;
    }
    if (key == f3_key) {
        return CheckOutcome::forward;
    }
    if (key == word_practice_back_key) {
        return CheckOutcome::back;
    }
    if (key == escape_key) {
        return CheckOutcome::menu;
    }
    return std::nullopt;
}

// How a key looks on the typing row. A one-character key is drawn as its
// byte, so a control key shows the code-page-437 glyph of its code as the PC
// screen would (Backspace the inverse bullet, Enter the musical note); a key
// with a two-character code (arrows, the other function keys) has no
// character of its own and shows as a blank. Either way it is a wrong key.
std::string typed_glyph(console::Key key) {
    return key.is_extended() ? " " : key.text();
}

bool key_matches(console::Key key, char expected) {
    return key == console::keys::character(expected);
}

void show_error(console::Console& console, char expected) {
    console.beep();
    console.hide_cursor();
    console.write_at(message_row, 1, error_message);
    if (expected == ' ') {
        console.write("Please press the space bar.");
    } else {
        console.write("Please press the correct key `");
        console.write(std::string(1, expected));
        console.write("'.");
    }
    console.line_end();
}

}  // namespace

void blank_row(console::Console& console, int row) {
    console.write_at(row, 1, std::string(console::max_columns, ' '));
}

// A key's time to type runs from the key before it, right or wrong, and for
// the first from the start of the check, when the text was shown.
CheckOutcome keystroke_check(console::Console& console, GameState& state,
                             std::string_view expected) {
    const int length = static_cast<int>(expected.size());
    int p = 1;
    bool error_shown = false;
    console.locate(typing_row, 1);
    console.show_cursor();
    console::SteadyTime last_key_at = console.steady_now();
    while (p <= length) {
        const console::Key key = console.wait_key();
        const console::SteadyTime now = console.steady_now();
        const console::SteadyClock::duration time = now - std::exchange(last_key_at, now);
        state.key_buffer.at(static_cast<std::size_t>(p)) = key;
        if (const auto outcome = page_key_outcome(key)) {
            return *outcome;
        }
        console.write_at(typing_row, p, typed_glyph(key));
        if (error_shown) {
            blank_row(console, message_row);
            error_shown = false;
        }
        const char wanted = expected[static_cast<std::size_t>(p - 1)];
        if (key_matches(key, wanted)) {
            state.page_key_times.time_to_type(static_cast<unsigned char>(wanted), time);
            ++p;
        } else {
            show_error(console, wanted);
            error_shown = true;
            console.show_cursor();
        }
        console.locate(typing_row, p);
    }
    console.hide_cursor();
    blank_row(console, typing_row);
    return CheckOutcome::completed;
}

}  // namespace game
