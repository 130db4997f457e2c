// The two programs that keep records in the one database of a player, the
// two forms of their report, and the names the database, the report and
// its JSON give to programs, skill levels and race kinds: one spelling of
// each, in one place.
#pragma once

#include <array>
#include <string_view>

#include "progress/progress_record.h"

namespace progress {

enum class Program { quilldrift, keyhaven };

// How `--progress` writes the report: text for the reader, or JSON.
enum class ReportFormat { text, json };

// Which records the JSON lists one by one: the latest 30, or every one
// (`--json=all`).
enum class ReportScope { latest, all };

// When the text has colours (`--color`): on a terminal with colours, as
// NO_COLOR allows (automatic), always, or never.
enum class ColourChoice { automatic, always, never };

constexpr std::string_view program_name(Program program) {
    return program == Program::quilldrift ? "quilldrift" : "keyhaven";
}

inline constexpr std::array<std::string_view, 3> skill_level_names = {"beginning", "intermediate",
                                                                      "advanced"};

constexpr std::string_view skill_level_name(SkillLevel level) {
    return skill_level_names[static_cast<std::size_t>(level)];
}

// A stored name back to its skill level; an unknown one reads as Beginning.
constexpr SkillLevel skill_level_of(std::string_view name) {
    for (std::size_t i = 0; i < skill_level_names.size(); ++i) {
        if (skill_level_names[i] == name) {
            return static_cast<SkillLevel>(i);
        }
    }
    return SkillLevel::beginning;
}

constexpr std::string_view race_kind_name(RaceKind kind) {
    return kind == RaceKind::letters ? "letters" : "words";
}

}  // namespace progress
