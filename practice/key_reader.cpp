// The key reader and the halt.
#include "practice/key_reader.h"

#include <utility>

#include "console/keys.h"
#include "practice/layout.h"

namespace practice {

namespace {

// Waits in the operating system until a key comes or the clock text is due
// to change, so the clock is drawn once a second and the wait never spins.
// Gives no key when the clock moved on before a key came.
std::optional<console::Key> wait_for_key(console::Console& console, ProgramValues& values) {
    refresh_clock(console, values);
    std::optional<console::Key> key = console.wait_key_until(values.clock_due);
    if (key) {
        values.previous_keystroke_at =
            std::exchange(values.last_keystroke_at, console.steady_now());
    }
    return key;
}

// Codes 128 to 255 come from the keyboard only as characters of the PC
// character set typed at a UTF-8 terminal (é as 130), which keyhaven takes
// from start-up on, so that a practice line in French or German can be
// typed right; they are typed like the printable characters.
bool typed_character(console::Key key) {
    return console::keys::printable(key) || key.code >= 128;
}

void write_halt_key(console::Console& console, console::Colour colour) {
    console.set_colour(colour);
    console.write_at(key_help_row, halt_key_column, halt_key_name);
}

// The halt: "F1" blinks and every key but a second F1 is dropped, ESC and
// Enter included; the time base then moves later by the halt's length.
void halt(console::Console& console, ProgramValues& values) {
    const ClockTime halted_at = clock_time_of(console.clock_text());
    write_halt_key(console, console::blinking_reverse_colours);
    while (wait_for_key(console, values) != console::keys::f1) {
    }
    const ClockTime restarted_at = clock_time_of(console.clock_text());
    values.time_base = moved_time_base(values.time_base, halt_length(halted_at, restarted_at));
    write_halt_key(console, console::reverse_colours);
}

}  // namespace

bool KeyReading::is_enter() const {
    return outcome == ReaderOutcome::key && key == static_cast<char>(console::keys::enter.code);
}

// The time of day is read only once the text shown can have changed: a key
// typed within the second costs no reading of the clock.
void refresh_clock(console::Console& console, ProgramValues& values) {
    if (!values.shown_clock.empty() && console.steady_now() < values.clock_due) {
        return;
    }
    std::string clock = console.clock_text();
    values.clock_due = console.next_clock_change();
    if (clock == values.shown_clock) {
        return;
    }
    console.set_colour(console::reverse_colours);
    console.write_at(clock_row, clock_column, clock);
    values.shown_clock = std::move(clock);
}

KeyReading read_key(console::Console& console, ProgramValues& values) {
    for (;;) {
        const std::optional<console::Key> key = wait_for_key(console, values);
        if (!key) {
            continue;
        }
        if (key->is_extended()) {
            if (*key == console::keys::f1 && values.halt_switch == HaltSwitch::on) {
                halt(console, values);
            }
            continue;
        }
        if (*key == console::keys::escape) {
            return KeyReading{ReaderOutcome::closing_screen, 0};
        }
        if (*key == console::keys::enter || typed_character(*key)) {
            values.last_key = *key;
            return KeyReading{ReaderOutcome::key, static_cast<char>(key->code),
                              values.last_keystroke_at - values.previous_keystroke_at};
        }
    }
}

ReaderOutcome read_until_enter(console::Console& console, ProgramValues& values) {
    for (;;) {
        const KeyReading reading = read_key(console, values);
        if (reading.closing_screen_follows() || reading.is_enter()) {
            return reading.outcome;
        }
    }
}

}  // namespace practice
