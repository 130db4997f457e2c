// quilldrift: the falling-letters typing game, in the terminal.
#include "console/terminal/run_program.h"
#include "game/game.h"

int main() {
    return console::run_program("quilldrift",
                                [](console::Console& console) { game::run_game(console); });
}
