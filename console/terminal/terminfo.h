// The terminal's entry in the terminfo database, read through libtinfo:
// the strings, numbers and flags that say how this kind of terminal is
// driven. <term.h> names a macro for every capability, so it stays inside
// terminfo.cpp and everything else asks for a capability by its name.
#pragma once

#include <string>

namespace console {

// Loads the entry of the terminal type in TERM for the terminal on `fd`;
// throws std::runtime_error, naming the type, when terminfo does not know
// it or when it cannot place its cursor or clear its screen (TERM=dumb
// would show nothing after the first line).
void load_terminal_entry(int fd);

// A string capability without its padding ("$<5>"), which only a terminal
// library knows how to send; "" when the terminal has no such string.
std::string terminfo_string(const char* name);
// A number capability; -1 when the terminal has none.
int terminfo_number(const char* name);
bool terminfo_flag(const char* name);
// A string capability with its parameters filled in, padding dropped; ""
// when the terminal has no such string.
std::string terminfo_with(const std::string& capability, int first, int second = 0);

// Whether terminfo knows the terminal type `term` and its entry gives it
// colours (not vt100, not dumb): what decides the colour of output that is
// not full-screen (the progress report). The entry is read into a
// description of its own without taking the terminal, and the loaded one
// stays current.
bool terminal_has_colours(const char* term);

}  // namespace console
