// A small JSON writer for the report: keys in a fixed order, numbers of the
// stored single-precision figures in their shortest exact form (null for a
// figure that is missing), rates in two decimals, every string valid UTF-8
// with control characters escaped, and null for a time that is not in the
// stored form.
#include "progress/report/report_json.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "console/cp437.h"
#include "keyboard/layout.h"
#include "progress/report/json_text.h"

namespace progress {

namespace {

// Levels are wrapped in std::int64_t by the callers to pick this overload: a plain int converts
// equally well to std::int64_t and to float, and the call would be ambiguous.
std::string number(std::int64_t value) {
    return std::to_string(value);
}

// Stored figures are finite (see stored_figures.h); JSON has no form for
// anything else.
std::string number(float value) {
    if (!std::isfinite(value)) {
        return "null";
    }
    char text[32];
    // to_chars writes no terminator, so the string is cut at the returned end.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

std::string rate(std::optional<double> value) {
    if (!value) {
        return "null";
    }
    char text[32];
    // Two decimals are always written, so 3.456 gives 3.46 and 5 gives 5.00.
    std::snprintf(text, sizeof text, "%.2f", *value);
    return text;
}

std::string boolean(bool value) {
    return value ? "true" : "false";
}

// A record time and its offset: "2024-05-01T07:45:10+02:00".
std::string zoned_time(std::string_view time, UtcOffsetOf offset_of) {
    // The form is checked first, so offset_of is only called with a time it can take apart. A time
    // it has no offset for also becomes null.
    const std::optional<int> offset = is_record_time(time) ? offset_of(time) : std::nullopt;
    if (!offset) {
        return "null";
    }
    // The sign is written apart from the digits. An offset of -210 minutes gives -03:30, and -30
    // gives -00:30, where the sign would be lost if it were left to the zero hours.
    const int minutes = std::abs(*offset);
    char zone[16];
    std::snprintf(zone, sizeof zone, "%c%02d:%02d", *offset < 0 ? '-' : '+', minutes / 60,
                  minutes % 60);
    return json_string(std::string(time) + zone);
}

std::string character(unsigned char code) {
    // `A` becomes {"text": "A", "code": 65}; the code identifies the character whatever its text
    // looks like.
    return "{\"text\": " + json_string(console::glyph_text(code, console::Charset::utf8)) +
           ", \"code\": " + std::to_string(code) + "}";
}

std::string optional_number(std::optional<float> value) {
    return value ? number(*value) : "null";
}

// Members joined into an object on one line.
class Object {
  public:
    // The name is quoted and escaped here but the value is inserted as it stands, so a string must
    // go through json_string first. Returning the object allows the calls to be chained.
    Object& add(std::string_view name, const std::string& value) {
        m_text += (m_text.empty() ? "" : ", ") + json_string(name) + ": " + value;
        return *this;
    }
    std::string text() const { return "{" + m_text + "}"; }

  private:
    std::string m_text;
};

std::string list(const std::vector<std::string>& items, std::string_view indent) {
    if (items.empty()) {
        return "[]";
    }
    std::string out = "[\n";
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Items stand two blanks deeper than the closing bracket, and the last has no comma.
        out += std::string(indent) + "  " + items[i] + (i + 1 < items.size() ? ",\n" : "\n");
    }
    return out + std::string(indent) + "]";
}

// This one test decides the shape of a record, the name of the record count and whether the best
// scores are written.
bool races(const Report& report) {
    return report.history.program == Program::quilldrift;
}

// A record begins and ends with the same members for both programs; those between depend on the
// program, so a reader must look at "program" before relying on them.
std::string session(const Report& report, const ChartSession& s, UtcOffsetOf offset_of) {
    Object object;
    object.add("time", zoned_time(s.time, offset_of))
        .add("words_per_minute", optional_number(s.words_per_minute))
        .add("accuracy", optional_number(s.accuracy));
    if (races(report)) {
        // A kind other than words is written as letters.
        object.add("race_kind", json_string(s.race_kind == RaceKind::words ? "words" : "letters"))
            .add("level", number(std::int64_t{s.level}))
            .add("skill_level", json_string(skill_level_name(s.skill_level)))
            .add("score", number(s.score))
            .add("keystrokes", number(s.keystrokes))
            .add("errors", number(s.errors));
    } else {
        object.add("practice_file", json_string(s.practice_file))
            .add("keystrokes", number(s.keystrokes))
            .add("errors", number(s.errors))
            .add("typing_seconds", number(s.typing_seconds));
    }
    return object.add("layout", json_string(keyboard::layout_name(s.layout)))
        .add("short", boolean(s.short_record))
        .text();
}

std::string optional_session(const Report& report, const std::optional<ChartSession>& s,
                             UtcOffsetOf offset_of) {
    // A best record that does not exist is null, so the member itself is still present.
    return s ? session(report, *s, offset_of) : "null";
}

std::string trend_row(const TrendRow& row) {
    return Object()
        .add("from", json_string(row.from))
        .add("records", number(row.records))
        .add("short_records", number(row.short_records))
        .add("practice_seconds", number(row.seconds))
        .add("median_words_per_minute", optional_number(row.median_words_per_minute))
        .add("accuracy", rate(row.accuracy()))
        .text();
}

std::string trend(const Report& report) {
    std::vector<std::string> rows;
    for (const TrendRow& row : report.trend.rows) {
        rows.push_back(trend_row(row));
    }
    // A period that is not a week is written as a day.
    const bool weeks = report.trend.period == TrendPeriod::week;
    return "{\"period\": " + json_string(weeks ? "week" : "day") +
           ", \"rows\": " + list(rows, "  ") + "}";
}

std::string streak(const Report& report) {
    const Streak& s = report.streak;
    // A streak may have no last day; an empty text becomes null here for each of the three days.
    const auto day = [](const std::string& text) {
        return text.empty() ? std::string("null") : json_string(text);
    };
    return Object()
        .add("today", day(report.history.today))
        .add("days", number(s.days))
        .add("last_day", day(s.last_day))
        .add("week_start", day(s.week_start))
        .add("practice_seconds_today", number(s.seconds_today))
        .add("practice_seconds_this_week", number(s.seconds_this_week))
        .text();
}

std::string key_rate(const KeyRate& key) {
    return Object()
        .add("key", character(static_cast<unsigned char>(key.key->plain)))
        .add("finger", json_string(finger_name(key.key->finger)))
        .add("typed", number(key.errors.typed))
        .add("wrong", number(key.errors.wrong))
        .add("error_rate", rate(key.errors.rate()))
        .text();
}

std::vector<std::string> key_rates(const std::vector<KeyRate>& keys) {
    std::vector<std::string> items;
    for (const KeyRate& key : keys) {
        // Keys never typed are left out, so a reader must take a missing key as one without
        // figures, not as one without errors.
        if (key.errors.typed > 0) {
            items.push_back(key_rate(key));
        }
    }
    return items;
}

std::vector<std::string> finger_rates(const Report& report) {
    std::vector<std::string> items;
    // Fingers are not filtered as keys are: one with nothing typed is still listed.
    for (const FingerRate& finger : report.fingers) {
        items.push_back(Object()
                            .add("finger", json_string(finger_name(finger.finger)))
                            .add("typed", number(finger.errors.typed))
                            .add("wrong", number(finger.errors.wrong))
                            .add("error_rate", rate(finger.errors.rate()))
                            .text());
    }
    return items;
}

std::vector<std::string> confusions(const Report& report) {
    std::vector<std::string> items;
    for (const Confusion& confusion : report.confusions) {
        items.push_back(Object()
                            .add("expected", character(*confusion.expected))
                            .add("typed", character(confusion.typed))
                            .add("times", number(confusion.times))
                            .text());
    }
    return items;
}

std::vector<std::string> best_scores(const Report& report) {
    std::vector<std::string> items;
    for (const BestScore& best : report.history.best_scores) {
        items.push_back(Object()
                            .add("level", number(std::int64_t{best.level}))
                            .add("skill_level", json_string(skill_level_name(best.skill_level)))
                            .add("score", number(best.score))
                            .text());
    }
    return items;
}

std::string member(std::string_view name, const std::string& value, bool last = false) {
    // Each member ends its own line, and `last` drops the comma. Just one member of the object may
    // pass it, and that must be the final one.
    return "  " + json_string(name) + ": " + value + (last ? "\n" : ",\n");
}

}  // namespace

std::optional<int> local_utc_offset(std::string_view record_time) {
    // The fixed positions below hold only for the stored form; in a shorter text substr could
    // throw.
    if (!is_record_time(record_time)) {
        return std::nullopt;
    }
    const auto field = [&](std::size_t at, std::size_t length) {
        // In "2024-05-01T07:45:10" the year is at 0, the month at 5, the day at 8, and the time's
        // parts at 11, 14 and 17. atoi reads decimal, so a leading zero as in 08 does no harm.
        return std::atoi(std::string(record_time.substr(at, length)).c_str());
    };
    std::tm local{};
    // std::tm counts years from 1900 and months from 0, so May 2024 is 124 and 4.
    local.tm_year = field(0, 4) - 1900;
    local.tm_mon = field(5, 2) - 1;
    local.tm_mday = field(8, 2);
    local.tm_hour = field(11, 2);
    local.tm_min = field(14, 2);
    local.tm_sec = field(17, 2);
    local.tm_isdst = -1;  // the zone's own rule for that date
    // mktime is called for its side effect: it settles whether summer time holds and fills in
    // tm_gmtoff.
    if (std::mktime(&local) == static_cast<std::time_t>(-1)) {
        return std::nullopt;
    }
    // tm_gmtoff is in seconds east of UTC, so 7200 gives 120 minutes.
    return static_cast<int>(local.tm_gmtoff / 60);
}

// The game's records are races, keyhaven's sessions.
std::string render_json(const Report& report, UtcOffsetOf offset_of) {
    const History& h = report.history;
    std::vector<std::string> sessions;
    for (const ChartSession& s : h.latest) {
        sessions.push_back(session(report, s, offset_of));
    }
    std::vector<std::string> worst;
    for (const KeyRate& key : report.worst_keys) {
        // The worst keys are written in the order the report ranks them, with the same members as
        // in "keys".
        worst.push_back(key_rate(key));
    }
    // The local variable hides the function of the same name, hence the qualified call.
    const bool races = progress::races(report);
    std::string out =
        "{\n" + member("program", json_string(program_name(h.program))) +
        member(races ? "races" : "sessions", number(h.sessions)) +
        member("first_time", h.sessions > 0 ? zoned_time(h.first_time, offset_of) : "null") +
        member("streak", streak(report)) + member("latest", list(sessions, "  ")) +
        member("best_speed", optional_session(report, h.best_speed, offset_of)) +
        member("best_accuracy", optional_session(report, h.best_accuracy, offset_of)) +
        member("trend", trend(report)) + member("keys_since", zoned_time(h.keys_since, offset_of)) +
        member("keys", list(key_rates(report.keys), "  ")) +
        member("worst_keys", list(worst, "  ")) +
        member("fingers", list(finger_rates(report), "  ")) +
        member("confusions", list(confusions(report), "  "), !races);
    // "confusions" closes the object for sessions, which is why it takes !races as its `last`; for
    // races "highest_level" does. A member added at the end must take over that flag, or the
    // commas no longer fit.
    if (races) {
        out += member("best_scores", list(best_scores(report), "  ")) +
               member("highest_level", number(std::int64_t{h.highest_level}), true);
    }
    return out + "}\n";
}

}  // namespace progress
