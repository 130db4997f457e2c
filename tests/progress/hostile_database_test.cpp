// The report of a database that holds what the programs never write: a
// speed of 1e300 or of infinity, counts below zero and near 2^63, text
// where numbers belong, levels and characters out of their range, and
// control characters and broken bytes in stored text, times to type that
// no key took, days that are no dates. Each row is read
// within its bounds or passed over: the report is the golden text and
// JSON, every figure finite, with no overflow nor out-of-range access
// (which the sanitizer build of these tests would catch).
#include <gtest/gtest.h>

#include <cmath>

#include "game/tables.h"
#include "progress/report/report.h"
#include "progress/report/text_pen.h"
#include "progress/store/history.h"
#include "progress/store/stored_figures.h"
#include "progress_fixture.h"
#include "report_checks.h"
#include "scoped_environment.h"

namespace progress {
namespace {

static_assert(level_count == game::level_count);

// Inserted with the checks of the schema turned off, as another program
// might have written them.
constexpr const char* hostile_rows = R"sql(
PRAGMA ignore_check_constraints = ON;
INSERT INTO records (id, program, time) VALUES
    (101, 'keyhaven', '2024-04-30T09:00:00'), (102, 'keyhaven', '2024-04-30T09:10:00'),
    (103, 'keyhaven', '2024-04-30T09:20:00'), (104, 'keyhaven', '2024-04-30T09:30:00'),
    (105, 'keyhaven', '2024-04-30T09:40:00'), (106, 'keyhaven', '2024-04-30T09:50:00'),
    (107, 'keyhaven', CAST(X'C29B324A9B324A' AS TEXT)),
    (201, 'quilldrift', '2024-04-30T10:00:00'), (202, 'quilldrift', '2024-04-30T10:10:00'),
    (203, 'quilldrift', '2024-04-30T10:20:00'), (204, 'quilldrift', '2024-04-30T10:30:00'),
    (205, 'quilldrift', '2024-04-30T10:40:00'), (206, 'quilldrift', '2024-04-30T10:50:00');
INSERT INTO sessions (record_id, practice_file, keystrokes, errors, accuracy,
                      words_per_minute, typing_seconds) VALUES
    -- figures far past their range, and an infinite one
    (101, '/home/ann/huge.fil', 100, 3, 1e300, 1e300, 60),
    (102, '/home/ann/endless.fil', 100, 3, -1e300, 9e999, 60),
    -- counts below zero, and near 2^63
    (103, '/home/ann/below.fil', -5, 5, 50, 20, -60),
    (104, '/home/ann/many.fil', 9223372036854775807, 9223372036854775807, 100, 30,
     9223372036854775807),
    -- text for figures, which are then missing, and for a count: no session
    (105, '/home/ann/words.fil', 10, 1, 'ninety', 'fast', 60),
    (106, '/home/ann/text.fil', 'many', 1, 90, 20, 60),
    -- C1 controls, DEL and broken bytes in the name, a time in no stored form
    (107, CAST(X'2F746D702FC29B324AC2859B7F2EEDA08066696C' AS TEXT), 10, 1, 90, 20, 60);
INSERT INTO races (record_id, level, skill_level, race_kind, score, words_per_minute,
                   keystrokes, errors) VALUES
    (201, 3, 'advanced', 'words', 1e300, 1e300, 50, 2),
    -- levels the game does not have: no race
    (202, 99999, 'beginning', 'letters', 10, NULL, 10, 1),
    (203, 0, 'beginning', 'letters', 10, NULL, 10, 1),
    (204, 'x', 'beginning', 'letters', 10, NULL, 10, 1),
    -- names the game does not write, a score below zero, counts whose
    -- difference overflows
    (205, 2, 'expert', 'sprint', -1e300, NULL, 9223372036854775807, -9223372036854775807),
    -- more wrong keys than keys, a speed below zero
    (206, 4, 'intermediate', 'words', 30, -5, 20, 25);
INSERT INTO daily_characters (program, day, character, came_up, typed_right) VALUES
    -- two days whose sum passes 2^63
    ('keyhaven', '2024-04-30', 97, 9000000000000000000, 9000000000000000000),
    ('keyhaven', '2024-04-29', 97, 9000000000000000000, 9000000000000000000),
    -- below zero: 5 wrong keys of none typed
    ('keyhaven', '2024-04-30', 98, -5, -5),
    ('keyhaven', '2024-04-30', 100, 1e300, 1e300),
    -- no character of the code page, no number: passed over
    ('keyhaven', '2024-04-30', 300, 10, 10),
    ('keyhaven', '2024-04-30', -1, 10, 10),
    ('keyhaven', '2024-04-30', 99, 'ten', 10),
    ('quilldrift', '2024-04-30', 102, 9223372036854775807, -9223372036854775807);
INSERT INTO daily_characters (program, day, character, came_up, typed_right, timed, time_ms)
VALUES
    -- times of no kept time: none in the mean, far more, far too many, below zero
    ('keyhaven', '2024-04-30', 101, 40, 40, 30, 0),
    ('keyhaven', '2024-04-30', 102, 40, 40, 9223372036854775807, 9223372036854775807),
    ('keyhaven', '2024-04-30', 103, 40, 40, 25, 1e300),
    ('keyhaven', '2024-04-30', 104, 40, 40, -5, 5000),
    ('keyhaven', '2024-04-30', 105, 40, 40, 'slow', 5000),
    -- a day that is no date, and one that is: the first week of the history
    ('keyhaven', 'not a day', 106, 40, 40, 25, 5000),
    ('keyhaven', '2024-02-30', 106, 40, 40, 25, 5000),
    ('keyhaven', '0001-01-01', 108, 40, 40, 30, 6000),
    ('quilldrift', '2024-04-30', 107, 9e18, 9e18, 9e18, 9e18),
    -- times to type that a learner could have: 200 ms, 300 a minute
    ('keyhaven', '2024-04-30', 108, 40, 40, 30, 6000);
INSERT INTO daily_wrong_keys (program, day, expected, typed, times) VALUES
    ('keyhaven', 'not a day', 106, 115, 3), ('keyhaven', '0001-01-01', 108, 113, 1e300),
    ('keyhaven', '2024-04-30', 98, 118, 5),
    ('keyhaven', '2024-04-30', 97, 115, 9000000000000000000),
    ('keyhaven', '2024-04-29', 97, 115, 9000000000000000000),
    ('keyhaven', '2024-04-30', 97, 999, 3),
    ('keyhaven', '2024-04-30', 97, 113, -7),
    ('keyhaven', '2024-04-30', 97, 119, 'often'),
    ('quilldrift', '2024-04-30', 102, 114, 1e300);
)sql";

class HostileDatabaseTest : public ProgressFixture {
  protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        progress::SessionRecord session;
        session.time = {2024, 4, 29, 8, 0, 0, 0};
        session.practice_file = "/home/ann/keyhaven.fil";
        session.keystrokes = 20;
        session.errors = 2;
        session.accuracy = 90;
        session.words_per_minute = 25;
        session.typing_seconds = 48;
        session.keys.came_up('j');
        session.keys.typed_right('j');
        write_record(options(), session);
        progress::RaceRecord race;
        race.time = {2024, 4, 29, 8, 30, 0, 0};
        race.level = 2;
        race.score = 12;
        race.keys.came_up('f');
        race.keys.typed_right('f');
        write_record(options(), race);
        connect()->execute(hostile_rows);
    }

    std::string printed(Program program, ReportFormat format) const {
        Environment environment;
        environment.set("TZ", "UTC0");
        ReportSetting setting;
        setting.store = options();
        setting.now = {2024, 5, 1, 12, 0, 0, 0};
        setting.style = {Colouring::none, console::Charset::utf8};
        std::FILE* out = std::tmpfile();
        std::FILE* errors = std::tmpfile();
        EXPECT_EQ(print_progress_report(program, format, setting, out, errors), 0);
        EXPECT_EQ(std::ftell(errors), 0) << "nothing on the error stream";
        std::string text(static_cast<std::size_t>(std::ftell(out)), '\0');
        std::rewind(out);
        text.resize(std::fread(text.data(), 1, text.size(), out));
        std::fclose(out);
        std::fclose(errors);
        return text;
    }
};

TEST_F(HostileDatabaseTest, TheTextReportShowsEachRowWithinItsBounds) {
    for (const Program program : {Program::keyhaven, Program::quilldrift}) {
        const std::string name(program_name(program));
        SCOPED_TRACE(name);
        const std::string text = printed(program, ReportFormat::text);
        expect_golden("hostile-" + name + ".txt", text);
        EXPECT_EQ(unclean_part(text), "");
        for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
             start = end + 1) {
            EXPECT_LE(columns_of(text.substr(start, end - start)), 80u);
        }
    }
}

TEST_F(HostileDatabaseTest, TheJsonReportHasOnlyFiniteNumbersAndValidText) {
    for (const Program program : {Program::keyhaven, Program::quilldrift}) {
        const std::string name(program_name(program));
        SCOPED_TRACE(name);
        const std::string json = printed(program, ReportFormat::json);
        expect_golden("hostile-" + name + ".json", json);
        EXPECT_EQ(unclean_part(json), "");
        for (const char* word : {"inf", "nan", "e+"}) {
            EXPECT_EQ(json.find(word), std::string::npos) << word;
        }
    }
}

// A mean time outside the bounds of every kept time is no speed at all;
// a day that is no date makes no week of the trend.
TEST_F(HostileDatabaseTest, TimesOutsideTheirBoundsAreNoSpeed) {
    const Report report =
        build_report(load_history(options(), Program::keyhaven, {2024, 5, 1, 12, 0, 0, 0}));
    for (const KeySpeed& speed : report.speeds) {
        SCOPED_TRACE(std::string(1, speed.key->plain));
        // The keys of a day that is no date are read as the counts are.
        const bool learner_like = speed.key->plain == 'l' || speed.key->plain == 'j';
        EXPECT_EQ(speed.characters_per_minute().has_value(), learner_like);
        EXPECT_EQ(speed.judged(), learner_like);
    }
    ASSERT_EQ(report.slowest_keys.size(), 2u);
    EXPECT_FLOAT_EQ(*report.slowest_keys[0].characters_per_minute(), 300);
    EXPECT_EQ(report.focus.first_week, "0001-01-01");
    EXPECT_EQ(report.focus.last_week, "2024-04-29");
    for (const KeyWeakness& key : report.focus.keys) {
        EXPECT_TRUE(std::isfinite(key.weakness));
    }
}

// The chart and the bests are read a page of rows at a time; rows passed
// over leave their places to older ones.
TEST_F(HostileDatabaseTest, RowsPassedOverMakeRoomForTheNextReadableOnes) {
    connect()->execute(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 70) "
        "INSERT INTO records (id, program, time) "
        "SELECT 1000 + i, 'keyhaven', printf('2024-05-01T10:%02d:00', i % 60) FROM n;"
        "INSERT INTO sessions SELECT id, 'unreadable', 'many', 1, 99, 9e999, 60 FROM records "
        "WHERE id > 1000");
    const History history = load_history(options(), Program::keyhaven, {2024, 5, 1, 12, 0, 0, 0});
    EXPECT_EQ(history.sessions, 78);
    ASSERT_EQ(history.latest.size(), 7u);  // the readable ones of the hostile rows, and the first
    EXPECT_EQ(history.latest.front().practice_file, "/home/ann/keyhaven.fil");
    ASSERT_TRUE(history.best_speed);
    EXPECT_EQ(history.best_speed->words_per_minute, highest_words_per_minute);
    ASSERT_TRUE(history.best_accuracy);
}

}  // namespace
}  // namespace progress
