// A program that does nothing but write one byte and wait to be stopped,
// linked with the same library as the tutors (ncursesw): its start-up is
// what loading that library costs before a program's first line runs.
#include <curses.h>
#include <unistd.h>

int main() {
    // A call into the library, so the linker keeps it.
    const char* version = curses_version();
    if (version != nullptr && ::write(STDOUT_FILENO, "Q", 1) == 1) {
        ::pause();
    }
    return 0;
}
