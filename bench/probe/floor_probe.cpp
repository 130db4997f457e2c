// The floor of a C++ program on this terminal: floor_probe.c again, built
// as C++ with the standard library's strings, so that what it costs beyond
// the C probe is what any dynamically linked C++ program pays before its
// first frame (libstdc++ loaded, relocated and started).
#include <term.h>
#include <unistd.h>

#include <clocale>
#include <string>

namespace {

constexpr int screen_rows = 25;
constexpr int screen_columns = 80;

void add(std::string& frame, const char* text) {
    if (text != nullptr && text != reinterpret_cast<const char*>(-1)) {
        frame += text;
    }
}

// The row as quilldrift's title paints it: 40 cells, each its glyph and a
// blank, the title's glyph (a no-break space, then "Q") in column 29. The
// clear leaves the cursor at the top left.
void add_row(std::string& frame, int row) {
    if (row > 0) {
        add(frame, tiparm(cursor_address, row, 0));
    }
    std::string cells(screen_columns, ' ');
    if (row < 2) {
        cells.replace(28, 1, row == 0 ? "\xc2\xa0" : "Q");
    }
    frame += cells;
}

std::string title_frame() {
    std::string frame;
    add(frame, enter_ca_mode);
    add(frame, tiparm(change_scroll_region, 0, screen_rows - 1));
    add(frame, exit_attribute_mode);
    add(frame, exit_insert_mode);
    add(frame, enter_am_mode);
    add(frame, keypad_xmit);
    add(frame, tiparm(set_a_foreground, 7));
    add(frame, tiparm(set_a_background, 0));
    add(frame, clear_screen);
    for (int row = 0; row < screen_rows; ++row) {
        add_row(frame, row);
    }
    add(frame, cursor_invisible);
    return frame;
}

}  // namespace

int main() {
    std::setlocale(LC_ALL, "");
    int error = 0;
    if (setupterm(nullptr, STDOUT_FILENO, &error) != 0) {
        return 1;
    }
    const std::string frame = title_frame();
    if (::write(STDOUT_FILENO, frame.data(), frame.size()) != static_cast<ssize_t>(frame.size())) {
        return 1;
    }
    ::pause();
    return 0;
}
