// The packed table gives back every text as written, empty ones included,
// and refuses places outside its rows and columns.
#include "game/text_table.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace game {
namespace {

constexpr TextRows<3, 2> rows = {{{"", "ab"}, {"c", ""}, {"", ""}}};
constexpr TextTable<3, 2, characters_in(rows)> table{rows};

TEST(TextTable, GivesBackEveryTextAsWritten) {
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            EXPECT_EQ(table.at(row, column), rows[row][column]) << row << "," << column;
        }
    }
    static_assert(characters_in(rows) == 3);
}

TEST(TextTable, RefusesPlacesOutsideItsRowsAndColumns) {
    EXPECT_THROW(table.at(0, 2), std::out_of_range);
    EXPECT_THROW(table.at(3, 0), std::out_of_range);
}

}  // namespace
}  // namespace game
