// The terminfo entry is read into a terminal description of its own and
// freed at once; the one that was current, if any, is put back.
#include "console/terminal/terminal_colours.h"

#include <unistd.h>

#include "console/terminal/curses_api.h"

#include <term.h>

namespace console {

bool terminal_has_colours(const char* term) {
    if (term == nullptr || term[0] == '\0') {
        return false;
    }
    TERMINAL* const current = cur_term;
    int error = 0;
    // The description is not for output, so no terminal's modes are read.
    if (setupterm(term, -1, &error) != OK) {
        set_curterm(current);
        return false;
    }
    const int colours = tigetnum("colors");
    del_curterm(set_curterm(current));
    return colours > 0;
}

}  // namespace console
