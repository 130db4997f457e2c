// Numbers and words of the text report.
#include "progress/report/text_figures.h"

#include <array>
#include <cmath>

#include "progress/report/text_pen.h"

namespace progress {

// Puts the report's figures into words and short numbers. The functions keep no state; those that
// differ by program ask races(), so the noun for a record, the decimals of a speed and the limit
// for a short record agree within one report. Characters are drawn by the pen, since its charset
// decides how they can be shown.
bool races(const Report& report) {
    return report.history.program == Program::quilldrift;
}

std::string sessions_text(const Report& report, std::int64_t count) {
    const std::string word = races(report) ? "race" : "session";
    return std::to_string(count) + " " + word + (count == 1 ? "" : "s");
}

std::string count_text(std::int64_t count) {
    if (count < 1'000'000) {
        return std::to_string(count);
    }
    constexpr std::array<char, 4> units = {'M', 'G', 'T', 'P'};
    double value = static_cast<double>(count) / 1e6;
    std::size_t unit = 0;
    // The limit is 999.5 because "%.0f" would round from there to 1000: 999,600,000 is 999.6
    // million, goes one unit further and prints as "1.00G". The last unit takes whatever is left.
    while (value >= 999.5 && unit + 1 < units.size()) {
        value /= 1000;
        ++unit;
    }
    // These limits are rounding points too: 9.996 prints as "10.0", not "10.00", and 99.96 as
    // "100", which keeps three figures.
    const char* pattern = value < 9.995 ? "%.2f%c" : value < 99.95 ? "%.1f%c" : "%.0f%c";
    return format(pattern, value, units[unit]);
}

std::string speed_text(const Report& report, float words_per_minute) {
    return format(races(report) ? "%.0f" : "%.2f", static_cast<double>(words_per_minute));
}

std::string accuracy_text(std::optional<double> accuracy) {
    return accuracy ? format("%.2f%%", *accuracy) : "-";
}

std::string minutes_text(std::int64_t seconds) {
    if (seconds == 0) {
        return "0 minutes";
    }
    if (seconds < 60) {
        return "under a minute";
    }
    // Rounds to the nearest minute, halves up: 89 seconds are "1 minute", 90 are "2 minutes".
    const auto minutes = static_cast<std::int64_t>(std::llround(static_cast<double>(seconds) / 60));
    return count_text(minutes) + (minutes == 1 ? " minute" : " minutes");
}

std::string key_label(const TextPen& pen, unsigned char character) {
    return character == ' ' ? "space" : pen.character(character);
}

std::string named(const TextPen& pen, unsigned char character) {
    if (character == key_without_character) {
        return "a function key";
    }
    if (character == ' ') {
        return "space";
    }
    if (!pen.utf8() && (character < 32 || character > 126)) {
        return format("character %d", int{character});
    }
    return "`" + pen.character(character) + "`";
}

std::int64_t short_record_keys(const Report& report) {
    return races(report) ? short_race_keys : short_session_keys;
}

}  // namespace progress
