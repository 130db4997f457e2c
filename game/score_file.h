// The top-ten table and its file SCORE.DTA: ten entries in rank order, each
// a name, a level, a score and the words per minute of the word race. The
// table ranks results by level first and score second.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "console/files/data_file.h"

namespace game {

inline constexpr int top_ten_ranks = 10;
inline constexpr std::string_view score_file_name = "SCORE.DTA";

struct ScoreEntry {
    std::string name;
    float level = 1;
    float score = 0;
    float words_per_minute = 0;
};

// Rank 1 first.
using TopTen = std::array<ScoreEntry, top_ten_ranks>;

// The table delivered with the game in SCORE.DTA: ten placeholder entries
// on level 1 with score 0, which every real result passes.
TopTen delivered_top_ten();

// Reads the ten records (name, level, score, words per minute). A file of
// fewer records is an error stop "Input past end"; a file that cannot be
// opened, "File not found"; a folder, FIFO, device or socket in its place,
// "Not a regular file"; a file of more than 1 MiB, "Table too large". None
// of them is changed.
TopTen read_top_ten(const std::filesystem::path& path);
// The same over a file opened already (a locked table).
TopTen read_top_ten(console::DataFile file);

// Replaces the file with the ten records; a failed write is an error stop
// that leaves the previous file as it was.
void write_top_ten(const std::filesystem::path& path, const TopTen& table);
// Makes the file with the ten records when nothing stands under its name;
// false, and nothing written, when something does.
bool create_top_ten(const std::filesystem::path& path, const TopTen& table);

// Enters the result at the first rank whose entry it beats (a lower level,
// or the same level and a lower score), moving the rest down one rank.
// Returns that rank, or 0 when the result beats no entry and nothing changes.
int place_result(TopTen& table, const ScoreEntry& result);

// The name as a record can hold it: a double quote would end the quoted
// field early, so each one becomes an apostrophe.
std::string storable_name(std::string_view name);

}  // namespace game
