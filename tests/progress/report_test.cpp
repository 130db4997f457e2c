// The report against fixed histories: golden outputs in plain UTF-8, in
// colour, in ASCII and as JSON; the widths and bytes every form keeps to;
// and the figures worked out for the heat map and the finger summary.
// UPDATE_GOLDEN=1 writes the golden files anew from the current output.
#include <gtest/gtest.h>

#include "progress/report/report_json.h"
#include "progress/report/report_text.h"
#include "progress/report/text_pen.h"
#include "report_checks.h"

namespace progress {
namespace {

using console::Charset;
using progress::RaceKind;
using progress::SkillLevel;

// The skill level follows from the level: 3 gives beginning and 12 gives advanced, which agrees
// with the best scores listed in quilldrift_history. Speed and accuracy are optional because a
// race may lack either; the letters races below have no speed.
ChartSession race(const char* time, RaceKind kind, int level, float score,
                  std::optional<float> speed, std::optional<float> accuracy) {
    ChartSession s;
    s.time = time;
    s.race_kind = kind;
    s.level = level;
    s.skill_level = level < 4 ? SkillLevel::beginning : SkillLevel::advanced;
    s.score = score;
    s.words_per_minute = speed;
    s.accuracy = accuracy;
    return s;
}

// Without keystrokes there is nothing to take an accuracy of, so the figure passed in is dropped
// for nullopt. Errors are a tenth of the keystrokes in whole numbers (300 gives 30, 40 gives 4)
// and are not worked out from the accuracy, so the two need not agree.
ChartSession practice(const char* time, float speed, float accuracy, std::int64_t keystrokes) {
    ChartSession s;
    s.time = time;
    s.words_per_minute = speed;
    s.accuracy = keystrokes > 0 ? std::optional(accuracy) : std::nullopt;
    s.keystrokes = keystrokes;
    s.errors = keystrokes / 10;
    s.practice_file = "/home/ann/keyhaven.fil";
    s.typing_seconds = 95;
    return s;
}

// Sets the counts rather than adding to them, so a second call for the same character replaces the
// first. came_up is the sum of the other two, which keeps the error rate at wrong / (right +
// wrong). The character is unsigned because it is an index: 130 must not turn negative.
void typed(History& h, unsigned char c, std::int64_t right, std::int64_t wrong) {
    h.characters[c].came_up = right + wrong;
    h.characters[c].typed_right = right;
    h.characters[c].typed_wrong = wrong;
}

// `count` times to type of `mean_ms` each.
void timed(History& h, unsigned char c, std::int64_t count, std::int64_t mean_ms) {
    // The history stores the total time, not the mean, so the mean is multiplied back: 200 times
    // at 200 ms are stored as 40000 ms.
    h.characters[c].timed = count;
    h.characters[c].time_ms = count * mean_ms;
}

// The keys of the history as those of both programs on its last day, and
// of the week of `first_week` (when it is an earlier one: those of the
// last week, its own, with half the keys typed right, in twice the time).
void keys_of_both_programs(History& h, const std::string& first_week) {
    // Copies the counts as they stand, together with h.today, so both must be filled in before
    // this is called; later calls to typed or timed would not reach the daily or weekly keys.
    // Characters that never came up get no daily entry.
    for (std::size_t code = 0; code < h.characters.size(); ++code) {
        if (h.characters[code].came_up > 0) {
            h.daily_keys.push_back({h.today, static_cast<unsigned char>(code), h.characters[code]});
        }
    }
    // 29 April 2024 is the Monday of the week that holds 1 May, the last day of both histories.
    h.last_key_week = WeekKeys{"2024-04-29", h.characters};
    h.first_key_week = WeekKeys{first_week, h.characters};
    // With a single week the first and the last are the same one, and their figures have to stay
    // equal.
    if (first_week == h.last_key_week->from) {
        return;
    }
    for (CharacterKeys& keys : h.first_key_week->characters) {
        // The braced values are worked out in full before the assignment, so reading the old
        // fields here is sound. Their order is that of the struct. For t in the keyhaven history,
        // 60 times over 18000 ms become 30 times over the same 18000 ms: 600 ms each instead of
        // 300.
        keys = {keys.came_up / 2, keys.typed_right / 2, keys.typed_wrong, keys.timed / 2,
                keys.time_ms};
    }
}

// Keys of every shade: f and j good, e fair, r poor, ; and the capital A
// (on the a key with a) bad; ties broken by the count of wrong keys. In
// speed, against the typical key's 265 a minute: space, f and j good, e
// fair, r poor, a (with the slow A) bad; ; is timed too few times.
void shade_keys(History& h) {
    // The shares of wrong keys: f 1 of 201, e 3 of 100, r 4 of 50, ; 2 of 20, and a with A 6 of
    // 60. The last two are both 10 %, which sets up the tie. The model tests below quote these
    // numbers, so a change here has to be carried over there and into the golden files.
    typed(h, 'f', 200, 1);
    typed(h, 'j', 180, 0);
    typed(h, 'e', 97, 3);
    typed(h, 'r', 46, 4);
    typed(h, ';', 18, 2);
    typed(h, 'a', 50, 5);
    typed(h, 'A', 4, 1);
    typed(h, ' ', 300, 2);
    timed(h, 'f', 200, 200);
    timed(h, 'j', 180, 190);
    timed(h, 'e', 97, 260);
    timed(h, 'r', 46, 300);
    timed(h, ';', 18, 400);
    timed(h, 'a', 50, 360);
    // Few but slow: a alone has 18000 ms over 50 times, A adds 3600 ms over 4, and the key comes
    // to 21600 / 54 = 400 ms, or 150 a minute.
    timed(h, 'A', 4, 900);
    timed(h, ' ', 300, 150);
    // The entry without an expected character has the highest count, 9, so it would head the list
    // if it were not left out. Of the rest, e typed as r leads with 3.
    h.confusions = {
        {'e', 'r', 3}, {';', 'l', 2},          {'a', 's', 2},
        {'r', 't', 2}, {std::nullopt, 'k', 9}, {'r', progress::key_without_character, 1},
        {' ', 'b', 2}, {'A', 'a', 1},          {'f', 'g', 1},
        {'a', 'q', 1}, {'a', 'z', 1},          {'a', 'w', 1},
        {'r', 'e', 1}};
}

History quilldrift_history() {
    History h;
    h.program = Program::quilldrift;
    h.sessions = 41;
    h.first_time = "2024-02-11T18:02:40";
    h.keys_since = "2024-04-01T12:00:00";
    // Oldest first. The last race is both the fastest (31) and the most accurate (100 %), which is
    // why index 4 serves for both bests below.
    h.latest = {
        race("2024-04-29T18:00:05", RaceKind::letters, 3, 24, std::nullopt, 92.5f),
        race("2024-04-29T18:01:40", RaceKind::words, 3, 64, 18, 88.0f),
        race("2024-04-30T09:12:00", RaceKind::letters, 3, 30, std::nullopt, std::nullopt),
        race("2024-04-30T09:13:31", RaceKind::words, 3, 80, 22, 95.25f),
        race("2024-05-01T07:45:10", RaceKind::words, 12, 140, 31, 100.0f),
    };
    h.best_speed = h.latest[4];
    h.best_accuracy = h.latest[4];
    // Level 1 appears twice, since a best score belongs to a level and a skill level together.
    h.best_scores = {{1, SkillLevel::beginning, 58},
                     {1, SkillLevel::intermediate, 62},
                     {3, SkillLevel::beginning, 80},
                     {12, SkillLevel::advanced, 140}};
    h.highest_level = 12;
    h.today = "2024-05-01";
    // From 11 February to 1 May is well past eight weeks, so this history gets a trend by week,
    // with gaps between its weeks. A day may have fewer speeds than races: 29 April has two races
    // but only the speed 18, as its letters race has none.
    h.days = {{"2024-02-11", 3, 0, 90, 120, 12, {12, 14}},
              {"2024-02-13", 4, 1, 120, 150, 9, {15}},
              {"2024-03-04", 6, 0, 180, 300, 15, {16, 17, 20}},
              {"2024-04-29", 2, 0, 60, 100, 10, {18}},
              {"2024-04-30", 2, 0, 60, 80, 4, {22}},
              {"2024-05-01", 1, 0, 30, 60, 0, {31}}};
    // The keys have to be filled in before the next call, which copies them.
    shade_keys(h);
    keys_of_both_programs(h, "2024-04-29");  // one week only
    return h;
}

History keyhaven_history() {
    History h;
    h.program = Program::keyhaven;
    h.sessions = 3;
    h.first_time = "2024-04-28T20:10:00";
    h.keys_since = "2024-04-01T12:00:00";
    // The middle session lasted 95 seconds without a keystroke, so its speed is 0 and its accuracy
    // is missing.
    h.latest = {practice("2024-04-28T20:10:00", 18.5f, 62.5f, 40),
                practice("2024-04-30T20:00:00", 0, 0, 0),
                practice("2024-05-01T08:30:00", 27.25f, 96.67f, 300)};
    // Two of the three sessions are marked as short, which leaves the last one as the best in both
    // speed and accuracy.
    h.latest[0].short_record = true;
    h.latest[1].short_record = true;
    h.best_speed = h.latest[2];
    h.best_accuracy = h.latest[2];
    h.today = "2024-05-01";
    // The short sessions still count as records and with their 95 seconds, but bring no
    // keystrokes, errors or speeds to their day: the 40 keystrokes of 28 April are not here. Four
    // days in all, so the trend goes by day.
    h.days = {{"2024-04-28", 1, 1, 95, 0, 0, {}},
              {"2024-04-30", 1, 1, 95, 0, 0, {}},
              {"2024-05-01", 1, 0, 95, 300, 30, {27.25f}}};
    typed(h, 't', 60, 1);
    typed(h, 'h', 59, 0);
    // A code above 127 also has to come through the ASCII form, where no such byte may appear.
    typed(h, 130, 3, 2);  // é, on no key of the layout
    timed(h, 't', 60, 300);
    timed(h, 'h', 59, 200);
    h.confusions = {{130, 'e', 2}, {'t', 'y', 1}};
    // The Monday one week earlier, so the first week gets the halved counts and the report has two
    // weeks to compare.
    keys_of_both_programs(h, "2024-04-22");
    return h;
}

// The three styles the forms are tested in. Only `colour` may bring escape sequences of its own,
// which is why the tests that look for stray control bytes leave it out.
constexpr TextStyle plain{Colouring::none, Charset::utf8};
constexpr TextStyle colour{Colouring::ansi, Charset::utf8};
constexpr TextStyle ascii{Colouring::none, Charset::ascii};

TEST(ReportGolden, QuilldriftInPlainUtf8) {
    expect_golden("quilldrift.txt", render_text(build_report(quilldrift_history()), plain));
}

TEST(ReportGolden, QuilldriftInColour) {
    expect_golden("quilldrift-colour.txt", render_text(build_report(quilldrift_history()), colour));
}

TEST(ReportGolden, KeyhavenInAscii) {
    expect_golden("keyhaven-ascii.txt", render_text(build_report(keyhaven_history()), ascii));
}

TEST(ReportGolden, KeyhavenInColour) {
    expect_golden("keyhaven-colour.txt", render_text(build_report(keyhaven_history()), colour));
}

// two_hours_east supplies the offset from UTC in place of the local zone, so the golden files do
// not change with the machine's TZ.
TEST(ReportGolden, BothAsJson) {
    expect_golden("quilldrift.json",
                  render_json(build_report(quilldrift_history()), two_hours_east));
    expect_golden("keyhaven.json", render_json(build_report(keyhaven_history()), two_hours_east));
}

// The text is compared whole and in the colour style, so the single line must carry no escape
// codes either. In the JSON the fields stay present, with 0, an empty list or null as their value,
// so that a reader finds the same names as in a full report.
TEST(Report, AnEmptyHistoryIsOneLineInTextAndEmptyListsInJson) {
    History empty;
    empty.program = Program::quilldrift;
    empty.keys_since = "2024-04-01T12:00:00";
    EXPECT_EQ(render_text(build_report(empty), colour),
              "No progress recorded yet for quilldrift.\n");
    const std::string json = render_json(build_report(empty));
    EXPECT_NE(json.find("\"races\": 0,"), std::string::npos) << json;
    EXPECT_NE(json.find("\"latest\": [],"), std::string::npos) << json;
    EXPECT_NE(json.find("\"best_speed\": null,"), std::string::npos) << json;
}

// Splits at newlines and keeps empty lines, but drops whatever follows the last newline: "a\n\nb"
// gives "a" and "". A line that must be checked therefore has to end in a newline.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

TEST(Report, EveryLineOfEveryFormFitsEightyColumns) {
    for (const History& history : {quilldrift_history(), keyhaven_history()}) {
        for (const TextStyle style : {plain, colour, ascii}) {
            for (const std::string& line : lines_of(render_text(build_report(history), style))) {
                SCOPED_TRACE(line);
                // Columns, not bytes: a block character takes three bytes in UTF-8 but one column,
                // and a colour code takes bytes but no column.
                EXPECT_LE(columns_of(line), 80u);
                // The test for an empty line comes first because back() on an empty string is
                // undefined.
                EXPECT_TRUE(line.empty() || line.back() != ' ') << "no trailing blank";
            }
        }
    }
}

// Regression: a finger with a million keys or more pushed its line past
// 80 columns.
TEST(Report, LargeCountsAreShortenedToKeepTheirLinesWithinEightyColumns) {
    History h = keyhaven_history();
    // Adds up to 3,234,567 keys typed, shown as 3.23M, with 1,234,567 of them wrong, shown as
    // 1.23M.
    typed(h, 'f', 2'000'000, 1'234'567);
    // Right and wrong add up to 999,999,999,999. Rounded to three figures that would be 1000
    // billion, so it has to move up a unit to 1.00T, while the 999999 wrong keys are still written
    // out in full.
    typed(h, 'a', 999'999'000'000, 999'999);
    const std::string text = render_text(build_report(h), plain);
    EXPECT_NE(text.find("  1.23M of 3.23M\n"), std::string::npos) << text;
    EXPECT_NE(text.find("   999999 wrong of 1.00T\n"), std::string::npos) << text;
    for (const std::string& line : lines_of(text)) {
        SCOPED_TRACE(line);
        EXPECT_LE(columns_of(line), 80u);
    }
}

TEST(Report, PlainTextHasNoEscapeAndAsciiNoByteAbove127) {
    for (const History& history : {quilldrift_history(), keyhaven_history()}) {
        const std::string utf8 = render_text(build_report(history), plain);
        EXPECT_EQ(utf8.find('\x1b'), std::string::npos);
        for (const char byte : render_text(build_report(history), ascii)) {
            // Holds whether char is signed or not: a byte above 127 is either negative, and fails
            // the lower bound, or too large for the upper one. DEL, 127, is shut out as well.
            // int{byte} prints the number instead of the raw byte.
            ASSERT_TRUE(byte == '\n' || (byte >= 32 && byte < 127)) << int{byte};
        }
    }
}

// Regression: stored text is the player's file name or whatever a damaged
// database holds; it must not reach the terminal as control bytes, and
// JSON must stay valid UTF-8.
TEST(Report, StoredTextNeverCarriesControlBytesOut) {
    History h = keyhaven_history();
    // A terminal sequence that sets the window title, ended by BEL, and then a byte that is never
    // part of UTF-8.
    h.latest[0].practice_file = "/tmp/\x1b]0;owned\x07\xff.fil";
    // Begins with the sequence that clears the screen. As the whole is then no stored time, the
    // text shows dashes in its place.
    h.latest[0].time = "\x1b[2J2024-04-28";
    const std::string text = render_text(build_report(h), plain);
    EXPECT_EQ(text.find('\x1b'), std::string::npos);
    EXPECT_NE(text.find("----- -----"), std::string::npos) << "a time not in the stored form";
    const std::string json = render_json(build_report(h));
    EXPECT_EQ(json.find('\x1b'), std::string::npos);
    EXPECT_EQ(json.find('\x07'), std::string::npos);
    // A raw string, so the backslashes are those written in the JSON: the controls become escapes
    // and the broken byte becomes U+FFFD, while the ordinary characters between them stay.
    EXPECT_NE(json.find(R"(/tmp/\u001b]0;owned\u0007\ufffd.fil)"), std::string::npos) << json;
}

// Stored text holding C0 and C1 controls, as raw bytes and as UTF-8, and
// bytes that are no UTF-8.
History history_with_hostile_text() {
    History h = keyhaven_history();
    // The literal is split because a hex escape swallows all hex digits after it: "\x9b2J" would
    // be read as the escape \x9b2. In order it holds a clear-screen sequence, CSI as UTF-8, CSI as
    // a raw byte, U+0085, BEL, an encoded surrogate and a stray FF.
    const std::string hostile =
        "\x1b[2J\xc2\x9b"
        "2J\x9b"
        "2J\xc2\x85\x07\xed\xa0\x80\xff";
    h.first_time = hostile;
    h.keys_since = hostile;
    h.latest[0].practice_file = hostile;
    h.latest[1].time = hostile;
    // keyhaven_history always sets best_accuracy, so it can be dereferenced here.
    h.best_accuracy->time = hostile;
    return h;
}

// Regression: the JSON let surrogates, overlong forms and code points past
// U+10FFFF through, and the C1 controls raw.
TEST(ReportJson, StoredTextIsStrictUtf8WithEveryControlEscaped) {
    // Replacement goes byte by byte, not once per broken sequence: E2 82 followed by A gives two
    // U+FFFD, and the A survives because it is looked at afresh. DEL and the C1 controls are valid
    // UTF-8 but are escaped all the same.
    const struct {
        const char* name;
        std::string stored;
        std::string written;
    } cases[] = {
        // Whole characters, at the edges of their forms.
        {"two bytes", "\xc3\xa9", "\xc3\xa9"},
        {"no-break space, the first after the C1 controls", "\xc2\xa0", "\xc2\xa0"},
        {"the last before the surrogates", "\xed\x9f\xbf", "\xed\x9f\xbf"},
        {"the last code point", "\xf4\x8f\xbf\xbf", "\xf4\x8f\xbf\xbf"},
        // Controls, escaped.
        {"U+0080, the first C1 control", "\xc2\x80", "\\u0080"},
        {"U+009B, the C1 CSI", "\xc2\x9b", "\\u009b"},
        {"U+009F, the last C1 control", "\xc2\x9f", "\\u009f"},
        {"DEL", "\x7f", "\\u007f"},
        {"quote and backslash", "\"\\", "\\\"\\\\"},
        // Every byte that starts no whole character is U+FFFD of its own.
        {"surrogate", "\xed\xa0\x80", "\\ufffd\\ufffd\\ufffd"},
        {"overlong three bytes", "\xe0\x80\xaf", "\\ufffd\\ufffd\\ufffd"},
        {"overlong two bytes (lead C0)", "\xc0\xaf", "\\ufffd\\ufffd"},
        {"overlong two bytes (lead C1)", "\xc1\xbf", "\\ufffd\\ufffd"},
        {"past U+10FFFF", "\xf4\x90\x80\x80", "\\ufffd\\ufffd\\ufffd\\ufffd"},
        {"lead F5", "\xf5\x80\x80\x80", "\\ufffd\\ufffd\\ufffd\\ufffd"},
        {"lead F6", "\xf6\x90\x80\x80", "\\ufffd\\ufffd\\ufffd\\ufffd"},
        {"lead F7", "\xf7\xbf\xbf\xbf", "\\ufffd\\ufffd\\ufffd\\ufffd"},
        {"lead FF", "\xff", "\\ufffd"},
        {"stray continuation byte", "\x80", "\\ufffd"},
        {"cut short by a letter",
         "\xe2\x82"
         "A",
         "\\ufffd\\ufffdA"},
        {"cut short by the end", "\xf0\x9f\x98", "\\ufffd\\ufffd\\ufffd"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        History h = keyhaven_history();
        // The brackets pin both ends of the stored text, so a character too many or too few on
        // either side makes the match fail.
        h.latest[0].practice_file = "<" + row.stored + ">";
        const std::string json = render_json(build_report(h));
        const std::string expected = "\"practice_file\": \"<" + row.written + ">\"";
        EXPECT_NE(json.find(expected), std::string::npos)
            << "no " << expected << " in " << json.substr(json.find("practice_file"), 80);
        // The match covers one field; this goes over the whole document.
        EXPECT_EQ(unclean_part(json), "");
    }
}

TEST(Report, StoredTextNeverCarriesAControlCharacterOrABrokenByteOut) {
    const History h = history_with_hostile_text();
    for (const TextStyle style : {plain, ascii}) {
        EXPECT_EQ(unclean_part(render_text(build_report(h), style)), "");
    }
    EXPECT_EQ(unclean_part(render_json(build_report(h))), "");
}

TEST(ReportModel, KeyRatesFoldShiftedCharactersIntoTheirKey) {
    const Report report = build_report(quilldrift_history());
    // Looks a key up by its unshifted character, so A is found under a. A key that is not in the
    // report comes back with zero counts.
    const auto rate_of = [&](char plain_character) {
        for (const KeyRate& key : report.keys) {
            if (key.key->plain == plain_character) {
                return key.errors;
            }
        }
        return KeyErrors{};
    };
    EXPECT_EQ(rate_of('a').typed, 60);  // a 55 and A 5
    EXPECT_EQ(rate_of('a').wrong, 6);
    EXPECT_EQ(heat_of(rate_of('j')), Heat::good);
    EXPECT_EQ(heat_of(rate_of('e')), Heat::fair);  // 3 %
    EXPECT_EQ(heat_of(rate_of('r')), Heat::poor);  // 8 %
    EXPECT_EQ(heat_of(rate_of(';')), Heat::bad);   // 10 %
    EXPECT_EQ(heat_of(rate_of('q')), Heat::not_typed);
}

TEST(ReportModel, HeatBoundariesBelongToTheWorseShade) {
    // The shades change at 2, 5 and 10 % wrong. The rows stand in pairs around each bound: 19 of
    // 1000 is still good and 2 of 100 fair, 49 of 1000 fair and 1 of 20 poor, 99 of 1000 poor and
    // 1 of 10 bad.
    const struct {
        std::int64_t typed, wrong;
        Heat heat;
    } cases[] = {
        {0, 0, Heat::not_typed}, {1000, 19, Heat::good}, {100, 2, Heat::fair},
        {1000, 49, Heat::fair},  {20, 1, Heat::poor},    {1000, 99, Heat::poor},
        {10, 1, Heat::bad},      {1, 1, Heat::bad},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::to_string(row.wrong) + " of " + std::to_string(row.typed));
        EXPECT_EQ(heat_of({row.typed, row.wrong}), row.heat);
    }
}

TEST(ReportModel, WorstKeysAndConfusionsAreRankedAndCut) {
    const Report report = build_report(quilldrift_history());
    std::string worst;
    for (const KeyRate& key : report.worst_keys) {
        worst += key.key->plain;
    }
    // ; and a both 10 %: a has more wrong keys.
    EXPECT_EQ(worst, "a;re ");
    // An ASSERT, since front() below must not be called on an empty list.
    ASSERT_EQ(report.confusions.size(), confusion_count);
    EXPECT_EQ(report.confusions.front().typed, 'r');
    for (const Confusion& confusion : report.confusions) {
        EXPECT_TRUE(confusion.expected) << "keys typed where nothing was due are no confusion";
    }
}

TEST(ReportModel, SpeedsFoldShiftedCharactersIntoTheirKeyAndNameTheSlowest) {
    const Report report = build_report(quilldrift_history());
    const auto speed_of = [&](char plain_character) {
        for (const KeySpeed& speed : report.speeds) {
            if (speed.key->plain == plain_character) {
                return speed;
            }
        }
        return KeySpeed{};
    };
    EXPECT_EQ(speed_of('a').timed, 54);  // a 50 and A 4
    EXPECT_FLOAT_EQ(*speed_of('a').mean_time_ms(), 400);
    EXPECT_FLOAT_EQ(*speed_of('a').characters_per_minute(), 150);
    // The median of 400, 315.8, 300, 230.8, 200 and 150 a minute.
    EXPECT_NEAR(*report.speed_scale.typical_characters_per_minute, (300 + 60000.0f / 260) / 2,
                1e-3);
    // Against 265.4 the bounds lie near 241, 212 and 177 a minute. e with 230.8 is therefore fair,
    // r with 200 poor and a with 150 bad.
    const std::pair<char, Heat> shades[] = {
        {' ', Heat::good}, {'f', Heat::good}, {'j', Heat::good},      {'e', Heat::fair},
        {'r', Heat::poor}, {'a', Heat::bad},  {';', Heat::not_typed}, {'q', Heat::not_typed}};
    for (const auto& [key, heat] : shades) {
        SCOPED_TRACE(std::string(1, key));
        EXPECT_EQ(speed_heat(speed_of(key), report.speed_scale), heat);
    }
    std::string slowest;
    for (const KeySpeed& speed : report.slowest_keys) {
        slowest += speed.key->plain;
    }
    // Slowest first, from a with 150 to j with 315.8. Space, the fastest at 400, is cut.
    EXPECT_EQ(slowest, "arefj") << "; has too few times to be named";
}

// A key at a shade's lower bound has that shade; the bounds are the
// typical key's speed over 1.1, 1.25 and 1.5, to whole characters.
TEST(ReportModel, SpeedShadesAgainstTheTypicalKey) {
    // Three equal keys make the median plain: 4000 ms over 20 times is 200 ms each. Which key they
    // point to does not matter here.
    std::vector<KeySpeed> typical(
        3, KeySpeed{&keyboard::layout_keys(keyboard::Layout::us)[0], 20, 4000});  // 300 a minute
    const SpeedScale scale = speed_scale_of(typical);
    ASSERT_EQ(scale.typical_characters_per_minute, 300.0f);
    EXPECT_EQ(scale.lower_bounds, (std::array<int, 3>{273, 240, 200}));
    // The bounds are rounded but the speed held against them is not: 4400 ms over 20 times is
    // 272.7 a minute, below 273 and so fair, while 4390 ms gives 273.3 and is good. Fewer than 20
    // times, or a total time of 0, gives no shade.
    const struct {
        std::int64_t timed, time_ms;
        Heat heat;
    } cases[] = {
        {20, 4000, Heat::good}, {20, 4390, Heat::good},      {20, 4400, Heat::fair},
        {20, 5000, Heat::fair}, {20, 5020, Heat::poor},      {20, 6000, Heat::poor},
        {20, 6020, Heat::bad},  {19, 4000, Heat::not_typed}, {20, 0, Heat::not_typed},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::to_string(row.time_ms) + " ms over " + std::to_string(row.timed));
        EXPECT_EQ(
            speed_heat({&keyboard::layout_keys(keyboard::Layout::us)[0], row.timed, row.time_ms},
                       scale),
            row.heat);
    }
}

TEST(ReportModel, FingersAddUpTheirKeys) {
    const Report report = build_report(quilldrift_history());
    const auto finger = [&](Finger f) {
        return report.fingers[static_cast<std::size_t>(f)].errors;
    };
    EXPECT_EQ(finger(Finger::f).typed, 201 + 50);  // f, and r on the same finger
    // One wrong f and four wrong r.
    EXPECT_EQ(finger(Finger::f).wrong, 5);
    EXPECT_EQ(finger(Finger::thumbs).typed, 302);
    // No key of this finger was ever due, so there is no rate rather than one of 0 %. The k typed
    // 9 times with nothing due does not count towards it.
    EXPECT_FALSE(finger(Finger::k).rate());
}

}  // namespace
}  // namespace progress
