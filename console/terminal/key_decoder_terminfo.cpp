// The key strings of the terminal in use, from its terminfo entry.
#include "console/terminal/curses_api.h"
#include "console/terminal/key_decoder.h"

namespace console {

std::vector<KeyString> terminfo_key_strings() {
    return terminal_key_strings([](const char* capability) -> std::string {
        const char* value = tigetstr(capability);
        const bool absent = value == nullptr || value == reinterpret_cast<const char*>(-1);
        return absent ? std::string() : std::string(value);
    });
}

}  // namespace console
