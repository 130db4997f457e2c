// The main menu and the player set-up: the choice of level (or 17 to quit),
// the player name and the skill level, asked afresh on every visit.
#include "game/menu.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "console/numbers.h"
#include "game/entry_field.h"
#include "game/layout_pages.h"
#include "game/level_flow.h"
#include "game/tables.h"

namespace game {

namespace {

constexpr std::array<std::string_view, 20> menu_rows = {
    "                         QUILLDRIFT",
    "",
    "",
    "Each level adds the letters and symbols shown to those of",
    "all previous levels.",
    "",
    "Level   Letters              Level   Letters",
    "=====   =======              =====   =======",
    "",
    "1       asdf jkl;             9      bm",
    "2       gh                   10      c comma",
    "3       ei                   11      x period z backslash",
    "4       wo                   12      question mark",
    "5       ru                   13      1290",
    "6       ty                   14      3478",
    "7       qp                   15      56",
    "8       vn                   16      Uppercase # $ &",
    "               17  Quit",
    "",
    "",
};

// The keys of each level as the table names them, which a layout moves
// (layout_pages.h): "Uppercase" names no key.
// clang-format off
constexpr std::array<NamedKeys, 23> menu_key_names = {{
    {10, 9, "asdf"}, {10, 14, "jkl;"}, {10, 38, "bm"},
    {11, 9, "gh"}, {11, 38, "c"}, {11, 40, "comma"},
    {12, 9, "ei"}, {12, 38, "x"}, {12, 40, "period"}, {12, 47, "z"}, {12, 49, "backslash"},
    {13, 9, "wo"}, {13, 38, "question mark"},
    {14, 9, "ru"}, {14, 38, "1290"},
    {15, 9, "ty"}, {15, 38, "3478"},
    {16, 9, "qp"}, {16, 38, "56"},
    {17, 9, "vn"}, {17, 48, "#"}, {17, 50, "$"}, {17, 52, "&"},
}};
// clang-format on

constexpr std::string_view choice_prompt =
    "Enter the number of your choice, and then press the space bar.";
constexpr std::string_view choice_refusal = "YOU MUST ENTER A NUMBER FROM 1 TO 17";
constexpr std::string_view name_prompt =
    "Type in your (first or last) name and press the space bar.";
constexpr std::string_view asterisk_row =
    "******************************************************************";
constexpr std::string_view skill_question =
    "Are you a Beginning, Intermediate or Advanced touch typist (B/I/A)?";
constexpr std::string_view skill_refusal = "Please enter B or I or A.";

constexpr int quit_choice = 17;

void write_line(console::Console& console, std::string_view text) {
    console.write(text);
    console.line_end();
}

void draw_menu(console::Console& console, keyboard::Layout layout) {
    console.clear();
    for (std::size_t index = 0; index < menu_rows.size(); ++index) {
        const int row = static_cast<int>(index) + 1;
        write_line(console, row_in_layout(layout, row, menu_rows[index], menu_key_names));
    }
}

// The number a choice reads as: its first two characters (the one typed,
// or the space itself when none was) by the value of a text.
float choice_value(const GameState& state, int count) {
    std::string text = state.key_buffer[1].text();
    if (count >= 2) {
        text += state.key_buffer[2].text();
    }
    return console::value_of_text(text);
}

bool valid_choice(float value) {
    return value == console::whole_part(value) && value >= 1 && value <= quit_choice;
}

// Asks for the choice until it is a whole number from 1 to 17. The menu is
// not drawn again after a refusal; the question follows on the next row.
int read_choice(console::Console& console, GameState& state) {
    for (;;) {
        write_line(console, choice_prompt);
        const int count = run_entry_field(console, state, EnterKey::stored);
        console.line_end();
        const float value = choice_value(state, count);
        if (valid_choice(value)) {
            return static_cast<int>(value);
        }
        console.beep();
        write_line(console, choice_refusal);
    }
}

// The characters typed into the name field, or a single blank when the
// space bar came first.
std::string typed_name(const GameState& state, int count) {
    if (count == 0) {
        return " ";
    }
    std::string name;
    for (int place = 1; place <= count; ++place) {
        name.append(state.key_buffer[place].text());
    }
    return name;
}

void read_player_name(console::Console& console, GameState& state) {
    console.clear();
    console.empty_keyboard();
    console.line_end();
    write_line(console, name_prompt);
    console.locate(3, 1);
    const int count = run_entry_field(console, state, EnterKey::ignored);
    state.player_name = typed_name(state, count);
}

std::optional<SkillLevel> skill_level_for(console::Key key) {
    for (const SkillRow& row : skill_rows) {
        if (console::keys::either_case(key, row.key)) {
            return row.skill_level;
        }
    }
    return std::nullopt;
}

// The answer is not echoed; a wrong key is refused and the question
// written again below.
SkillLevel read_skill_level(console::Console& console) {
    for (;;) {
        write_line(console, skill_question);
        write_line(console, asterisk_row);
        if (const auto skill_level = skill_level_for(console.wait_key())) {
            return *skill_level;
        }
        console.beep();
        write_line(console, skill_refusal);
    }
}

void set_level(GameState& state, int level) {
    state.level = level;
    state.pool_size = pool_size_for(level);
    state.score = 0;
    state.best_score = 0;
}

}  // namespace

GameScreen main_menu(console::Console& console, GameState& state) {
    draw_menu(console, state.layout);
    const int choice = read_choice(console, state);
    if (choice == quit_choice) {
        return GameScreen::program_end;
    }
    set_level(state, choice);
    read_player_name(console, state);
    console.empty_keyboard();
    console.line_end();
    console.line_end();
    write_line(console, asterisk_row);
    state.skill_level = read_skill_level(console);
    return level_start(state);
}

}  // namespace game
