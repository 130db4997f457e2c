// A small JSON writer for the report: keys in a fixed order, numbers of the
// stored single-precision figures in their shortest exact form (null for a
// figure that is missing), rates in two decimals, every string valid UTF-8
// with control characters escaped.
#include "progress/report/report_json.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "console/cp437.h"
#include "progress/report/json_text.h"

namespace progress {

namespace {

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
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

std::string rate(std::optional<double> value) {
    if (!value) {
        return "null";
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", *value);
    return text;
}

std::string character(unsigned char code) {
    return "{\"text\": " + json_string(console::glyph_text(code, console::Charset::utf8)) +
           ", \"code\": " + std::to_string(code) + "}";
}

std::string optional_number(std::optional<float> value) {
    return value ? number(*value) : "null";
}

// Members joined into an object on one line.
class Object {
  public:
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
        out += std::string(indent) + "  " + items[i] + (i + 1 < items.size() ? ",\n" : "\n");
    }
    return out + std::string(indent) + "]";
}

std::string session(const Report& report, const ChartSession& s) {
    Object object;
    object.add("time", json_string(s.time))
        .add("words_per_minute", optional_number(s.words_per_minute))
        .add("accuracy", optional_number(s.accuracy));
    if (report.history.program == Program::quilldrift) {
        object.add("race_kind", json_string(s.race_kind == RaceKind::words ? "words" : "letters"))
            .add("level", number(std::int64_t{s.level}))
            .add("skill_level", json_string(skill_level_name(s.skill_level)))
            .add("score", number(s.score));
    } else {
        object.add("practice_file", json_string(s.practice_file))
            .add("keystrokes", number(s.keystrokes))
            .add("errors", number(s.errors))
            .add("typing_seconds", number(s.typing_seconds));
    }
    return object.text();
}

std::string optional_session(const Report& report, const std::optional<ChartSession>& s) {
    return s ? session(report, *s) : "null";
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
        if (key.errors.typed > 0) {
            items.push_back(key_rate(key));
        }
    }
    return items;
}

std::vector<std::string> finger_rates(const Report& report) {
    std::vector<std::string> items;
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
    return "  " + json_string(name) + ": " + value + (last ? "\n" : ",\n");
}

}  // namespace

std::string render_json(const Report& report) {
    const History& h = report.history;
    std::vector<std::string> sessions;
    for (const ChartSession& s : h.latest) {
        sessions.push_back(session(report, s));
    }
    std::vector<std::string> worst;
    for (const KeyRate& key : report.worst_keys) {
        worst.push_back(key_rate(key));
    }
    const bool races = h.program == Program::quilldrift;
    std::string out = "{\n" + member("program", json_string(program_name(h.program))) +
                      member("sessions", number(h.sessions)) +
                      member("first_time", h.sessions > 0 ? json_string(h.first_time) : "null") +
                      member("latest", list(sessions, "  ")) +
                      member("best_speed", optional_session(report, h.best_speed)) +
                      member("best_accuracy", optional_session(report, h.best_accuracy)) +
                      member("keys_since", json_string(h.keys_since)) +
                      member("keys", list(key_rates(report.keys), "  ")) +
                      member("worst_keys", list(worst, "  ")) +
                      member("fingers", list(finger_rates(report), "  ")) +
                      member("confusions", list(confusions(report), "  "), !races);
    if (races) {
        out += member("best_scores", list(best_scores(report), "  ")) +
               member("highest_level", number(std::int64_t{h.highest_level}), true);
    }
    return out + "}\n";
}

}  // namespace progress
