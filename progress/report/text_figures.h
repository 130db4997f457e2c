// The figures of the text report as words and numbers: counts in at most
// six characters, speeds, accuracies, practice minutes, the names the
// report gives a program's records, and the names of keys and characters.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "progress/report/report_model.h"
#include "progress/report/text_pen.h"

namespace progress {

// Whether the report is the game's, whose records are races.
bool races(const Report& report);

// "1 race", "41 races"; "1 session", "3 sessions".
std::string sessions_text(const Report& report, std::int64_t count);

// A count in at most six characters: up to 999999 in full, larger ones in
// millions and beyond with three figures ("1.23M", "45.6G", "9.01P").
std::string count_text(std::int64_t count);

// Whole words per minute in the game, as its results page shows them;
// hundredths in keyhaven, as its panel does.
std::string speed_text(const Report& report, float words_per_minute);

// "96.67%", or "-" for none.
std::string accuracy_text(std::optional<double> accuracy);

// "under a minute", "1 minute", "12 minutes"; "0 minutes" for none.
std::string minutes_text(std::int64_t seconds);

// A key's label in the keyboard's lists: its character, "space".
std::string key_label(const TextPen& pen, unsigned char character);

// A character as the report names it in a sentence: `e`, space, a
// function key; in ASCII a character beyond it by its code, as its
// look-alike could be taken for another (é for e).
std::string named(const TextPen& pen, unsigned char character);

// The fewest keys of a record that is not short, for the report's notes.
std::int64_t short_record_keys(const Report& report);

}  // namespace progress
