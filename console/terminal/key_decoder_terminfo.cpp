// The key strings of the terminal in use, from its terminfo entry.
#include "console/terminal/key_decoder.h"
#include "console/terminal/terminfo.h"

namespace console {

std::vector<KeyString> terminfo_key_strings() {
    return terminal_key_strings(terminfo_string);
}

}  // namespace console
