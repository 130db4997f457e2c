// The key reader: the one way keyhaven waits for a key. It keeps the panel's
// clock running while it waits, halts the time count on F1 and turns ESC
// into the closing screen.
#pragma once

#include "console/console.h"
#include "practice/program_values.h"

namespace practice {

// ESC does not come back to the caller as a key: the reader answers that
// the closing screen follows, and the caller gives up its work and names
// that screen, so the program loop runs it next. No screen is stacked.
enum class ReaderOutcome { key, closing_screen };

struct KeyReading {
    ReaderOutcome outcome = ReaderOutcome::key;
    // Enter (13), a printable character 32 to 126 or a character of the
    // PC character set 128 to 255, when a key came.
    char key = 0;
    // The time since the keystroke before it.
    console::SteadyClock::duration time_to_type{};

    bool closing_screen_follows() const { return outcome == ReaderOutcome::closing_screen; }
    bool is_enter() const;
};

// Waits for the next accepted key. While it waits the clock stays current;
// F1 with the halt switch on runs the halt; every other key that is not
// Enter, ESC, printable or a character of the PC character set is dropped.
KeyReading read_key(console::Console& console, ProgramValues& values);

// Calls the key reader until it returns Enter, dropping the printable keys
// that come before it; the answer is the closing screen when ESC came first.
ReaderOutcome read_until_enter(console::Console& console, ProgramValues& values);

// Draws the clock text in the panel when it reads differently from what the
// panel shows; the clock is read again only once its text can have changed
// (or when the panel's clock is to be drawn afresh).
void refresh_clock(console::Console& console, ProgramValues& values);

}  // namespace practice
