// The key strings of the terminal in use, from its terminfo entry.
#include "console/terminal/curses_api.h"
#include "console/terminal/key_decoder.h"

namespace console {

namespace {

// The terminal's string for a key capability; "" when it has none.
std::string terminfo_key_string(const char* capability) {
    const char* value = tigetstr(capability);
    if (value == nullptr || value == reinterpret_cast<const char*>(-1)) {
        return {};
    }
    return value;
}

}  // namespace

std::vector<KeyString> terminfo_key_strings() {
    return terminal_key_strings(terminfo_key_string);
}

}  // namespace console
