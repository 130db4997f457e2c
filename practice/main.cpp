// keyhaven: the line-typing practice program, in the terminal.
#include "console/terminal/run_program.h"
#include "practice/keyhaven.h"

int main() {
    return console::run_program("keyhaven",
                                [](console::Console& console) { practice::run_keyhaven(console); });
}
