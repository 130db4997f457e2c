// A program that does nothing but write one byte and wait to be stopped,
// linked with the same libraries as the tutors (ncursesw, and SDL2 when
// built with WITH_SDL): its start-up is what loading those libraries costs
// before a program's first line runs.
#include <curses.h>
#include <unistd.h>

#ifdef WITH_SDL
#include <SDL.h>
#endif

int main() {
    // A call into each library, so the linker keeps it.
    const char* version = curses_version();
#ifdef WITH_SDL
    SDL_version linked{};
    SDL_GetVersion(&linked);
#endif
    if (version != nullptr && ::write(STDOUT_FILENO, "Q", 1) == 1) {
        ::pause();
    }
    return 0;
}
