// The entry field: keys stored one per place of the key buffer, echoed at
// the cursor, backspace taking back the last one.
#include "game/entry_field.h"

#include <string>

#include "console/keys.h"

namespace game {

namespace {

// Keys that are not printable characters (control keys, Enter in the
// choice field, the codes 127 and up that the page keys deliver, and the
// two-character codes) are echoed as one middle dot of the PC character
// set. One cell per stored key keeps the screen and the field in step for
// backspace, and the dot can't be mistaken for a typed period.
constexpr char non_printable_echo = static_cast<char>(250);

std::string echo_of(console::Key key) {
    return console::keys::printable(key) ? key.text() : std::string(1, non_printable_echo);
}

// A character echoed into the last column wraps the cursor to the next
// row at once; taking it back erases the last column of the row above.
void take_back_across_wrap(console::Console& console) {
    const int row = console.row() - 1;
    const int last_column = console.screen().width();
    console.locate(row, last_column);
    console.write(" ");
    console.locate(row, last_column);
}

// Backspace takes back the last place: the two blanks from the column
// before the cursor erase that character (and whatever stands after it).
// The character itself stays in its place until it is typed over. From
// column 79 the second blank would fall on the last column, under the
// cursor and left blank by the field, and writing there would wrap the
// cursor off the field's row (and at the foot of the screen scroll it), so
// only the blank that stays on the row is written.
void take_back(console::Console& console, int& place) {
    const int row = console.row();
    if (place == 1) {
        console.locate(row, 1);
        console.write(" ");
        console.locate(row, 1);
        return;
    }
    --place;
    if (console.column() == 1) {
        take_back_across_wrap(console);
        return;
    }
    const int column = console.column() - 1;
    const int blanks = column == console.screen().width() - 1 ? 1 : 2;
    console.locate(row, column);
    console.write(std::string(static_cast<std::size_t>(blanks), ' '));
    console.locate(row, column);
}

}  // namespace

// The field holds at most 80 characters, the width of the row it is
// echoed on; once it is full, keys other than backspace and the space bar
// are ignored, so nothing typed is stored without being seen.
int run_entry_field(console::Console& console, GameState& state, EnterKey enter_key) {
    int place = 1;
    for (;;) {
        const console::Key key = console.wait_key();
        if (enter_key == EnterKey::ignored && key == console::keys::enter) {
            continue;
        }
        const bool full = place > key_buffer_places;
        if (!full) {
            state.key_buffer[place] = key;
        }
        if (key == console::keys::backspace) {
            take_back(console, place);
        } else if (key == console::keys::space) {
            return place - 1;
        } else if (!full) {
            console.write(echo_of(key));
            ++place;
        }
    }
}

}  // namespace game
