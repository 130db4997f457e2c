// The key tables, built from the layouts' charts when the program is built:
// each key cap's characters become code-page-437 codes, each key gets its
// place in its row and the finger of that place.
#include "keyboard/key_table.h"

#include <stdexcept>

#include "console/cp437.h"
#include "keyboard/charts.h"

namespace keyboard {

namespace {

using charts::Chart;
using charts::Form;

// The physical keys of each form, row by row, by their US characters.
constexpr std::array<std::string_view, 4> ansi_rows = {"`1234567890-=", "qwertyuiop[]\\",
                                                       "asdfghjkl;'", "zxcvbnm,./"};
// The explicit length of 11 keeps the leading '\0', the iso_extra_key place; read as a plain C
// string the row would end there and be empty. The order of places has to match the order of caps
// in an ISO chart, since add_row() pairs them one by one.
constexpr std::array<std::string_view, 4> iso_rows = {
    "`1234567890-=", "qwertyuiop[]", "asdfghjkl;'\\", std::string_view("\0zxcvbnm,./", 11)};

// In the order of the Finger enumeration, left hand first: finger_name() indexes it by finger and
// home_keys() cuts it in half.
constexpr std::string_view home_row = "asdfjkl;";

// The finger of each key place, by the US characters of the places it types.
struct FingerKeys {
    Finger finger;
    std::string_view us_keys;
};
// The first row's length of 6 takes in its closing '\0', so that the extra ISO key goes to the
// left little finger.
constexpr std::array<FingerKeys, 8> finger_keys = {{
    {Finger::a, std::string_view("`1qaz\0", 6)},
    {Finger::s, "2wsx"},
    {Finger::d, "3edc"},
    {Finger::f, "45rtfgvb"},
    {Finger::j, "67yuhjnm"},
    {Finger::k, "8ik,"},
    {Finger::l, "9ol."},
    {Finger::semicolon, "0-=p[]\\;'/"},
}};

constexpr Finger finger_of_place(char us_key) {
    for (const FingerKeys& row : finger_keys) {
        if (row.us_keys.find(us_key) != std::string_view::npos) {
            return row.finger;
        }
    }
    return Finger::thumbs;
}

// The length counts bytes, so that callers can step to the next character.
struct Decoded {
    char32_t code_point;
    std::size_t length;
};

// One UTF-8 character of a chart; the charts are well-formed source text.
constexpr Decoded decode(std::u8string_view text, std::size_t at) {
    // at() checks the range, so a character cut short at the end of a chart row stops the build
    // instead of reading past it.
    const auto byte = [&](std::size_t i) { return static_cast<char32_t>(text.at(at + i)); };
    if (byte(0) < 0x80) {
        return {byte(0), 1};
    }
    // é is the bytes C3 A9: the low five bits of the first give 3, the low six of the second 29
    // hex, together E9.
    if (byte(0) < 0xE0) {
        return {((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F), 2};
    }
    return {((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F), 3};
}

// Steps by whole characters, so a byte in the middle of one is never taken for a character. An
// empty text holds nothing.
constexpr bool holds(std::u8string_view text, char32_t code_point) {
    for (std::size_t at = 0; at < text.size(); at += decode(text, at).length) {
        if (decode(text, at).code_point == code_point) {
            return true;
        }
    }
    return false;
}

// The code of a key cap's character: ASCII as it is, anything else the
// byte the PC draws it with among the letters and signs above 127 (the
// glyphs below 32 stand for control codes, which no key types).
constexpr unsigned char pc_code(char32_t code_point) {
    if (code_point < 0x80) {
        return static_cast<unsigned char>(code_point);
    }
    // Code 255, the no-break space, is left out. A character not found in this range, such as de's
    // §, leaves the key typing nothing.
    for (std::size_t code = 128; code < 255; ++code) {
        if (console::cp437_table[code].unicode == code_point) {
            return static_cast<unsigned char>(code);
        }
    }
    return no_character;
}

// The dead accents are sorted out before pc_code() is asked, because ^ and ` are ASCII and would
// come back as ordinary characters.
constexpr unsigned char cap_character(const Chart& chart, char32_t code_point) {
    if (code_point == charts::no_cap || holds(chart.dead, code_point)) {
        return no_character;
    }
    return pc_code(code_point);
}

// 49 places fit the larger form: an ISO keyboard has 13 + 12 + 12 + 11 keys and the space bar. An
// ANSI one fills 48, so readers have to stop at count.
struct KeyTable {
    std::array<LayoutKey, 49> keys{};
    std::size_t count = 0;
};

// Reads one row of key caps onto the places of that row.
constexpr void add_row(KeyTable& table, const Chart& chart, int row, std::string_view places) {
    const std::u8string_view caps = chart.rows.at(static_cast<std::size_t>(row));
    std::size_t at = 0;
    for (const char us_key : places) {
        const Decoded plain = decode(caps, at);
        const Decoded shifted = decode(caps, at + plain.length);
        table.keys.at(table.count++) = {row, cap_character(chart, plain.code_point),
                                        cap_character(chart, shifted.code_point),
                                        finger_of_place(us_key), us_key};
        at += plain.length + shifted.length;
        // The blank after a cap is stepped over here; the last cap has none. In "qQ wW" the first
        // cap ends at 2, the blank is taken and the next cap starts at 3. A row with too few caps
        // fails in decode(), one with too many at the check below.
        if (at < caps.size() && caps.at(at++) != u8' ') {
            throw std::logic_error("key caps are two characters and a blank");
        }
    }
    if (at != caps.size()) {
        throw std::logic_error("a chart row has more key caps than its row has keys");
    }
}

constexpr KeyTable build_table(const Chart& chart) {
    KeyTable table;
    const std::array<std::string_view, 4>& places = chart.form == Form::ansi ? ansi_rows : iso_rows;
    for (int row = 0; row < 4; ++row) {
        add_row(table, chart, row, places.at(static_cast<std::size_t>(row)));
    }
    // The charts leave out the space bar, so it is added by hand, last, as row 4.
    table.keys.at(table.count++) = {4, ' ', ' ', Finger::thumbs, ' '};
    return table;
}

constexpr std::array<KeyTable, all_layouts.size()> build_tables() {
    std::array<KeyTable, all_layouts.size()> tables;
    for (std::size_t i = 0; i < tables.size(); ++i) {
        tables.at(i) = build_table(charts::charts.at(i));
    }
    return tables;
}

// Being constexpr, the tables are worked out by the compiler, and an exception thrown on the way
// becomes a build error. They last as long as the program, so spans and pointers into them stay
// valid.
constexpr std::array<KeyTable, all_layouts.size()> key_tables = build_tables();

const KeyTable& table_of(Layout layout) {
    return key_tables.at(static_cast<std::size_t>(layout));
}

// Goes by place, not by what the key types. Each US place is also on the ISO keyboards, where the
// backslash only changes rows, so remap() finds its key on every layout.
const LayoutKey* key_at(Layout layout, char us_key) {
    for (const LayoutKey& key : layout_keys(layout)) {
        if (key.us_key == us_key) {
            return &key;
        }
    }
    return nullptr;
}

constexpr std::array<std::string_view, fingers.size()> finger_places = {
    "left little finger", "left ring finger",    "left middle finger",
    "left index finger",  "right index finger",  "right middle finger",
    "right ring finger",  "right little finger", "the space bar"};

}  // namespace

// The span ends at count, which hides the unused last place of an ANSI table.
std::span<const LayoutKey> layout_keys(Layout layout) {
    const KeyTable& table = table_of(layout);
    return {table.keys.data(), table.count};
}

// Without this check, 0 would match the first key that has a dead or missing character, such as
// de's ^ key.
const LayoutKey* key_of(Layout layout, unsigned char character) {
    if (character == no_character) {
        return nullptr;
    }
    for (const LayoutKey& key : layout_keys(layout)) {
        if (key.plain == character || key.shifted == character) {
            return &key;
        }
    }
    return nullptr;
}

// Goes from character to US key, from there to the same place on the layout, and keeps the shift.
// '<' is the shifted comma key, which types w on Dvorak, so the result is 'W'.
unsigned char remap(Layout layout, unsigned char us_character) {
    const LayoutKey* us_key = key_of(Layout::us, us_character);
    if (us_key == nullptr) {
        return no_character;
    }
    const LayoutKey* key = key_at(layout, us_key->us_key);
    if (key == nullptr) {
        return no_character;
    }
    return us_key->plain == us_character ? key->plain : key->shifted;
}

std::string remap_text(Layout layout, std::string_view us_text) {
    std::string text;
    for (const char us_character : us_text) {
        const unsigned char character = remap(layout, static_cast<unsigned char>(us_character));
        text.push_back(character == no_character ? us_character : static_cast<char>(character));
    }
    return text;
}

std::string home_keys(Layout layout, Hand hand) {
    const std::string_view us_keys = home_row.substr(hand == Hand::left ? 0 : 4, 4);
    return remap_text(layout, us_keys);
}

// The thumbs are answered first, as their value 8 lies past the end of home_row. The name is in
// code page 437, not UTF-8: on de the little finger's ö is the single byte 148.
std::string finger_name(Layout layout, Finger finger) {
    if (finger == Finger::thumbs) {
        return "thumbs";
    }
    const char us_home_key = home_row.at(static_cast<std::size_t>(finger));
    return std::string(1, static_cast<char>(remap(layout, us_home_key))) + "-finger";
}

std::string_view finger_place(Finger finger) {
    return finger_places.at(static_cast<std::size_t>(finger));
}

}  // namespace keyboard
