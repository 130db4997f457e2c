// Speeds and focus keys in JSON, one key a line.
#include "progress/report/keys_json.h"

#include "progress/report/json_text.h"

namespace progress {

namespace {

std::string key_speed(const KeySpeed& speed) {
    // The key pointer is followed unchecked, so the entry must come from a real key and not be a
    // default KeySpeed. Figures that are missing are written as null.
    return JsonObject()
        .add("key", json_character(key_character(*speed.key)))
        .add("timed", json_number(speed.timed))
        .add("mean_time_ms", json_number(speed.mean_time_ms()))
        .add("characters_per_minute", json_number(speed.characters_per_minute()))
        .text();
}

std::vector<std::string> key_speeds(const std::vector<KeySpeed>& speeds) {
    std::vector<std::string> items;
    for (const KeySpeed& speed : speeds) {
        // One kept time is enough to be listed, while judged() wants 20. A key timed 5 times
        // therefore appears here with its speed but is neither shaded nor ranked.
        if (speed.timed > 0) {
            items.push_back(key_speed(speed));
        }
    }
    return items;
}

std::string focus_key(const KeyWeakness& key) {
    return JsonObject()
        .add("key", json_character(key.character))
        .add("due", json_number(key.due))
        .add("error_rate", json_rate(static_cast<double>(key.error_rate) * 100))
        .add("mean_time_ms", json_number(key.mean_time_ms))
        .add("characters_per_minute", json_number(characters_per_minute(key.mean_time_ms)))
        .add("slowness", json_number(key.slowness))
        .add("weakness", json_number(key.weakness))
        .text();
}

// Unlike a focus key's error rate, the week's is written as it is, without the factor of 100.
std::string week(const WeekFigures& figures) {
    return JsonObject()
        .add("error_rate", json_rate(figures.error_rate))
        .add("characters_per_minute", json_number(figures.characters_per_minute))
        .text();
}

std::string day_or_null(const std::string& day) {
    // An empty day means there is none, and null tells a reader so more plainly than an empty
    // string would.
    return day.empty() ? "null" : json_string(day);
}

}  // namespace

std::string speed_json(const Report& report) {
    std::vector<std::string> slowest;
    for (const KeySpeed& speed : report.slowest_keys) {
        // The slowest keys keep the report's order and need no filter.
        slowest.push_back(key_speed(speed));
    }
    // The object is put together by hand because JsonObject writes on one line and these lists
    // span several. The four blanks given to json_list match the indent of the member names.
    return "{\"typical_characters_per_minute\": " +
           json_number(report.speed_scale.typical_characters_per_minute) +
           ",\n    \"keys\": " + json_list(key_speeds(report.speeds), "    ") +
           ",\n    \"slowest_keys\": " + json_list(slowest, "    ") + "}";
}

std::string focus_keys_json(const Report& report) {
    std::vector<std::string> items;
    for (const KeyWeakness& key : report.focus.keys) {
        items.push_back(focus_key(key));
    }
    return json_list(items, "  ");
}

std::string focus_trend_json(const Report& report) {
    std::vector<std::string> items;
    for (const FocusKeyTrend& key : report.focus.trend) {
        // Each key's two weeks are nested objects, passed to add() as finished JSON.
        items.push_back(JsonObject()
                            .add("key", json_character(key.character))
                            .add("first_week", week(key.first_week))
                            .add("last_week", week(key.last_week))
                            .text());
    }
    return "{\"first_week\": " + day_or_null(report.focus.first_week) +
           ", \"last_week\": " + day_or_null(report.focus.last_week) +
           ",\n    \"keys\": " + json_list(items, "    ") + "}";
}

}  // namespace progress
