// Capabilities of the loaded terminfo entry.
#include "console/terminal/terminfo.h"

#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include <term.h>

namespace console {

namespace {

// Copies the value without its "$<...>" runs, so "ab$<5>c" gives "abc"; a "$<" with no ">" after
// it stays as text.
std::string without_padding(const char* value) {
    std::string text;
    for (const char* p = value; *p != '\0'; ++p) {
        if (p[0] == '$' && p[1] == '<' && std::strchr(p, '>') != nullptr) {
            // Leaves p on the ">", which the loop's own step then passes.
            p = std::strchr(p, '>');
        } else {
            text.push_back(*p);
        }
    }
    return text;
}

bool draws_full_screen() {
    return !terminfo_string("cup").empty() && !terminfo_string("clear").empty();
}

[[noreturn]] void refuse_terminal_type() {
    const char* type = std::getenv("TERM");
    // An unset TERM is named as "", since a null pointer may not be added to a string.
    throw std::runtime_error(std::string("cannot use the terminal type \"") + (type ? type : "") +
                             "\"");
}

}  // namespace

// The error code keeps setupterm from printing its own complaint; it
// returns 0 when the entry is loaded.
void load_terminal_entry(int fd) {
    int error = 0;
    if (::setupterm(nullptr, fd, &error) != 0) {
        refuse_terminal_type();
    }
    // Asked only now, because the lookups read the entry that setupterm has just made current.
    if (!draws_full_screen()) {
        ::del_curterm(cur_term);
        refuse_terminal_type();
    }
}

std::string terminfo_string(const char* name) {
    const char* value = ::tigetstr(name);
    // tigetstr returns null for an absent string and -1 for a name that is no string capability.
    if (value == nullptr || value == reinterpret_cast<const char*>(-1)) {
        return {};
    }
    return without_padding(value);
}

int terminfo_number(const char* name) {
    const int value = ::tigetnum(name);
    return value >= 0 ? value : -1;
}

bool terminfo_flag(const char* name) {
    // A name that is no flag gives -1, which counts as false too.
    return ::tigetflag(name) > 0;
}

std::string terminfo_with(const std::string& capability, int first, int second) {
    if (capability.empty()) {
        return {};
    }
    const char* text = ::tiparm(capability.c_str(), first, second);
    // Copied at once, as the next tiparm call may overwrite its result.
    return text != nullptr ? without_padding(text) : std::string();
}

bool terminal_has_colours(const char* term) {
    if (term == nullptr || term[0] == '\0') {
        return false;
    }
    TERMINAL* const current = cur_term;
    int error = 0;
    // The description is not for output, so no terminal's modes are read.
    if (::setupterm(term, -1, &error) != 0) {
        set_curterm(current);
        return false;
    }
    const int colours = tigetnum("colors");
    // set_curterm returns the description it replaces, so the earlier one is current again before
    // the temporary one is freed.
    del_curterm(set_curterm(current));
    return colours > 0;
}

}  // namespace console
