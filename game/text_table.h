// A table of the game's fixed texts (its word lists and drill lines) kept as
// one block of characters and the place where each text starts, made while
// compiling from the table as it is written, in rows of string views.
//
// Why: a table of string views holds a pointer for every text, and a
// position-independent program has each of those pointers written at every
// start (a relocation for each of some 3,500 texts: more than 80 kB of
// relocations read and 55 kB of table written over). The block holds no
// pointer, so it stays in the program file's own pages, read only when a text
// is looked up.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace game {

// A table as it is written: `Rows` rows of `Columns` texts.
template <std::size_t Rows, std::size_t Columns>
using TextRows = std::array<std::array<std::string_view, Columns>, Rows>;

// How many characters the texts of the table hold together.
template <std::size_t Rows, std::size_t Columns>
consteval std::size_t characters_in(const TextRows<Rows, Columns>& rows) {
    std::size_t count = 0;
    for (const auto& row : rows) {
        for (const std::string_view text : row) {
            count += text.size();
        }
    }
    return count;
}

template <std::size_t Rows, std::size_t Columns, std::size_t Characters>
class TextTable {
  public:
    consteval explicit TextTable(const TextRows<Rows, Columns>& rows) {
        std::size_t next = 0;
        std::size_t index = 0;
        for (const auto& row : rows) {
            for (const std::string_view text : row) {
                m_starts[index++] = static_cast<std::uint32_t>(next);
                for (const char character : text) {
                    m_characters[next++] = character;
                }
            }
        }
        m_starts[index] = static_cast<std::uint32_t>(next);
    }

    // Text `column` of row `row`, both counted from 0. A place outside the
    // table is a fault of the caller, reported instead of read past the end.
    std::string_view at(std::size_t row, std::size_t column) const {
        if (row >= Rows || column >= Columns) {
            throw std::out_of_range("no such text in the table");
        }
        const std::size_t index = row * Columns + column;
        return {m_characters.data() + m_starts[index], m_starts[index + 1] - m_starts[index]};
    }

  private:
    std::array<char, Characters> m_characters{};
    std::array<std::uint32_t, Rows * Columns + 1> m_starts{};
};

}  // namespace game
