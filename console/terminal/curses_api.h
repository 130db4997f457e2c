// The one way into ncurses: its wide-character interface, as functions only.
// Without the macro forms, curses' clear(), erase(), move() and refresh()
// cannot take the place of member functions of the same names.
#pragma once

#ifndef NCURSES_NOMACROS
#define NCURSES_NOMACROS 1
#endif
#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>
