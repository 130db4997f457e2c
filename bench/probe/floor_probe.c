/* The floor of a C program on this terminal: it does what quilldrift does
 * before its first frame and nothing else. It sets the locale, loads the
 * terminal's terminfo entry, takes the terminal for the screen and paints
 * the same full screen as quilldrift's first title frame (every cell in
 * light grey on black, the drop's first two glyphs in column 29), in one
 * write, then waits to be stopped. */
#include <locale.h>
#include <string.h>
#include <term.h>
#include <unistd.h>

enum { screen_rows = 25, screen_columns = 80, frame_size = 4096 };

static char frame[frame_size];
static size_t frame_length;

static void add(const char* text) {
    if (text == NULL || text == (const char*)-1) {
        return;
    }
    const size_t length = strlen(text);
    if (frame_length + length <= sizeof frame) {
        memcpy(frame + frame_length, text, length);
        frame_length += length;
    }
}

/* The row as quilldrift's title paints it: 40 cells, each its glyph and a
 * blank, the title's glyph (a no-break space, then "Q") in column 29. The
 * clear leaves the cursor at the top left. */
static void add_row(int row) {
    if (row > 0) {
        add(tiparm(cursor_address, row, 0));
    }
    for (int column = 0; column < screen_columns; ++column) {
        if (column == 28 && row == 0) {
            add("\xc2\xa0");
        } else if (column == 28 && row == 1) {
            add("Q");
        } else {
            add(" ");
        }
    }
}

int main(void) {
    setlocale(LC_ALL, "");
    int error = 0;
    if (setupterm(NULL, STDOUT_FILENO, &error) != 0) {
        return 1;
    }
    add(enter_ca_mode);
    add(tiparm(change_scroll_region, 0, screen_rows - 1));
    add(exit_attribute_mode);
    add(exit_insert_mode);
    add(enter_am_mode);
    add(keypad_xmit);
    add(tiparm(set_a_foreground, 7));
    add(tiparm(set_a_background, 0));
    add(clear_screen);
    for (int row = 0; row < screen_rows; ++row) {
        add_row(row);
    }
    add(cursor_invisible);
    if (write(STDOUT_FILENO, frame, frame_length) != (ssize_t)frame_length) {
        return 1;
    }
    pause();
    return 0;
}
