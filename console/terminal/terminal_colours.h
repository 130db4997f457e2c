// Whether a terminal type has colours, as its terminfo entry says: what
// decides the colour of output that is not full-screen (the progress
// report), read without taking the terminal.
#pragma once

namespace console {

// True when terminfo knows `term` and its entry gives it colours; false for
// a type without them (vt100, dumb) and for one terminfo does not know.
bool terminal_has_colours(const char* term);

}  // namespace console
