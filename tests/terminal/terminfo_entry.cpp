// Loading a terminfo entry by name, apart from the tests: the terminfo
// header names a macro for every capability.
#include "terminfo_entry.h"

#include <fcntl.h>
#include <unistd.h>

#include <term.h>

namespace console {

std::vector<KeyString> key_strings_of_terminal(const char* terminal) {
    const int quiet = ::open("/dev/null", O_WRONLY);
    int error = 0;
    const bool found = setupterm(terminal, quiet, &error) == 0;
    ::close(quiet);
    if (!found) {
        return {};
    }
    std::vector<KeyString> strings = terminfo_key_strings();
    del_curterm(cur_term);
    return strings;
}

}  // namespace console
