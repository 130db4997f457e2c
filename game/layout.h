// The places on quilldrift's screens that several pages share: the board of
// the falling races (banner, fall rows, target slot, markers, echo row,
// status line and race clock), the level headings, the practice pause and
// the page-key line. Rows and columns count from 1, row first.
#pragma once

#include <array>
#include <string_view>

namespace game {

struct Place {
    int row;
    int column;
};

// The race board. An item's falling copy starts below the banner on row 1
// and falls one row a step down to the target slot between the markers on
// row 20; the hit arrow reaches up from row 19.
inline constexpr int banner_row = 1;
inline constexpr int first_fall_row = 2;
inline constexpr int slot_row = 20;
inline constexpr int arrow_bottom_row = 19;
inline constexpr int echo_row = 21;  // what is typed in the word race
inline constexpr Place status_line_place{23, 5};
inline constexpr Place race_clock_place{5, 60};
inline constexpr Place race_heading{3, 60};

// The letter race: the letter stands in the slot, falls and is shot at in
// one column; the banner holds nine copies, the fifth above the slot.
inline constexpr int letter_column = 36;
inline constexpr Place letter_banner_place{banner_row, 32};
inline constexpr Place letter_markers_place{slot_row, 29};
inline constexpr std::string_view letter_markers = "======   ======";

// The word race: the word stands in the slot from column 39 and falls
// there; the arrow shoots up column 41. The slot itself is columns 38 to
// 46, and the banner's five copies begin in columns 19 to 59.
inline constexpr int word_column = 39;
inline constexpr int word_arrow_column = 41;
inline constexpr Place word_slot_place{slot_row, 38};
inline constexpr Place word_markers_place{slot_row, 33};
inline constexpr std::string_view word_markers = "=====         =====";
inline constexpr std::array<int, 5> word_banner_columns = {19, 29, 39, 49, 59};

// The level headings: of the pages that open a section, of the results.
inline constexpr Place level_heading{2, 24};
inline constexpr Place results_heading{2, 32};

// The practice pause below the results: its prompt rows, and the row the
// player types on.
inline constexpr int pause_first_prompt_row = 11;
inline constexpr int pause_typing_row = 12;
inline constexpr int pause_second_prompt_row = 18;

// The page-key line of every page of a level.
inline constexpr int page_key_row = 25;

}  // namespace game
