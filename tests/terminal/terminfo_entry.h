// The key strings of a named terminal's terminfo entry, for tests that
// decode what each kind of terminal sends.
#pragma once

#include <vector>

#include "console/terminal/key_decoder.h"

namespace console {

// Empty when the entry is not installed.
std::vector<KeyString> key_strings_of_terminal(const char* terminal);

}  // namespace console
