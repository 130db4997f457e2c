// The report of simulated learners, recorded into a database as the
// programs record and read back as `--progress` reads it: a long history
// of keyhaven with a gap, a session left after half a line, a fluke of a
// speed and a session of a cat on the keys, slow on q and k; a few weeks
// of quilldrift with a race left at once, slow on ;. Golden outputs in every form, and what the
// store reads for the bests, the trend and the whole history.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "progress/focus_keys.h"
#include "progress/report/report_json.h"
#include "progress/report/report_text.h"
#include "progress/store/history.h"
#include "progress_fixture.h"
#include "report_checks.h"

namespace progress {
namespace {

using namespace std::chrono;

constexpr LocalTime report_time{2024, 5, 1, 12, 0, 0, 0};  // a Wednesday

LocalTime at(sys_days day, int hour, int minute = 0) {
    const year_month_day date{day};
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            hour,
            minute,
            0,
            0};
}

// The time to type a character right at a speed: the time of a character
// at that speed, twice it for q, half as much again for k, a little more
// for b and x, and a few hundredths more or less from key to key.
std::chrono::milliseconds time_to_type(unsigned char character, float speed, std::int64_t key) {
    const float factor = character == 'q'   ? 2.0f
                         : character == 'k' ? 1.5f
                         : character == 'b' ? 1.3f
                         : character == 'x' ? 1.2f
                                            : 1.0f;
    const float jitter = 0.94f + 0.02f * static_cast<float>(key % 7);
    return std::chrono::milliseconds(std::lround(12000.0f / speed * factor * jitter));
}

// A session of `keystrokes` keys of "the quick brown fox", every
// `wrong_every`th one typed wrong (e as r, space as b, any other as the
// next letter), at the speed given.
SessionRecord practice(LocalTime time, float speed, std::int64_t keystrokes,
                       std::int64_t wrong_every) {
    constexpr std::string_view text = "the quick brown fox ";
    SessionRecord s;
    s.time = time;
    s.practice_file = "/home/ann/keyhaven.fil";
    for (std::int64_t key = 0; key < keystrokes; ++key) {
        const auto expected = static_cast<unsigned char>(text[key % text.size()]);
        s.keys.came_up(expected);
        if (wrong_every > 0 && key % wrong_every == wrong_every - 1) {
            const auto typed = expected == 'e'   ? 'r'
                               : expected == ' ' ? 'b'
                                                 : static_cast<unsigned char>(expected + 1);
            s.keys.typed_wrong(expected, static_cast<unsigned char>(typed));
            ++s.errors;
        } else {
            s.keys.typed_right(expected);
            s.keys.time_to_type(expected, time_to_type(expected, speed, key));
        }
    }
    s.keystrokes = keystrokes;
    s.accuracy =
        static_cast<float>(keystrokes - s.errors) * 100.0f / static_cast<float>(keystrokes);
    s.words_per_minute = speed;
    s.typing_seconds = static_cast<std::int64_t>(static_cast<float>(keystrokes) * 12.0f / speed);
    return s;
}

// From Monday 8 January to today: a session a day but on Sundays, the
// speed growing from 15 to 35 words per minute, none in the two weeks from
// 12 February. At the end: half a line typed at 120 words per minute, a
// fluke of 95, and a cat on the keys.
void record_keyhaven_learner(const StoreOptions& options) {
    RecordWriter writer(options);
    const sys_days first = sys_days{2024y / January / 8};
    const sys_days last = sys_days{2024y / April / 28};
    for (sys_days day = first; day <= last; day += days{1}) {
        const bool gap =
            day >= sys_days{2024y / February / 12} && day < sys_days{2024y / February / 26};
        if (gap || weekday{day} == Sunday) {
            continue;
        }
        const auto done =
            static_cast<float>((day - first).count()) / static_cast<float>((last - first).count());
        writer.write(practice(at(day, 19), 15 + 20 * done, 300, 10 + (day - first).count() / 5));
    }
    writer.write(practice({2024, 4, 29, 9, 0, 0, 0}, 120, 25, 0));
    writer.write(practice({2024, 4, 29, 19, 0, 0, 0}, 34, 300, 30));
    writer.write(practice({2024, 4, 30, 9, 0, 0, 0}, 95, 400, 40));
    writer.write(practice({2024, 4, 30, 19, 0, 0, 0}, 33, 300, 2));
    writer.write(practice({2024, 5, 1, 8, 0, 0, 0}, 35.5f, 300, 30));
}

RaceRecord race(LocalTime time, RaceKind kind, std::optional<float> speed, int right, int wrong) {
    RaceRecord r;
    r.time = time;
    r.level = 4;
    r.skill_level = SkillLevel::intermediate;
    r.race_kind = kind;
    r.words_per_minute = speed;
    r.score = static_cast<float>(kind == RaceKind::words ? right : 2 * right);
    for (int i = 0; i < right + wrong; ++i) {
        const unsigned char expected = "asdfjkl;gh"[i % 10];
        r.keys.came_up(expected);
        if (i < wrong) {
            r.keys.typed_wrong(expected, 'q');
        } else {
            r.keys.typed_right(expected);
            // Twice as long for ;, a third more for h; quicker day by day.
            const int days_on = time.month == 4 ? time.day - 10 : 21;
            const int ms = (expected == ';'   ? 1000
                            : expected == 'h' ? 650
                                              : 470 + 10 * (i % 5)) -
                           5 * days_on;
            r.keys.time_to_type(expected, std::chrono::milliseconds(ms));
        }
    }
    return r;
}

// Three weeks of races, a letter race and a word race most days; on the
// last day one wrong key and F1, and before it a word race far faster than
// the others.
void record_quilldrift_learner(const StoreOptions& options) {
    RecordWriter writer(options);
    const sys_days first = sys_days{2024y / April / 10};
    for (int n = 0; n < 20; ++n) {
        const sys_days day = first + days{n};
        if (n % 6 == 5) {
            continue;
        }
        writer.write(race(at(day, 18), RaceKind::letters, std::nullopt, 40 + n, 2 + n % 3));
        writer.write(
            race(at(day, 18, 2), RaceKind::words, 12.0f + static_cast<float>(n) / 2, 60 + n, 3));
    }
    writer.write(race({2024, 4, 30, 18, 0, 0, 0}, RaceKind::words, 60, 120, 1));
    writer.write(race({2024, 5, 1, 7, 0, 0, 0}, RaceKind::letters, std::nullopt, 0, 1));
}

constexpr TextStyle plain{Colouring::none, console::Charset::utf8};
constexpr TextStyle colour{Colouring::ansi, console::Charset::utf8};
constexpr TextStyle ascii{Colouring::none, console::Charset::ascii};

class ReportHistoryTest : public ProgressFixture {
  protected:
    Report report(Program program, ReportScope scope = ReportScope::latest) const {
        return build_report(load_history(options(), program, report_time, scope));
    }
};

TEST_F(ReportHistoryTest, AKeyhavenLearnerOfSixteenWeeksInEveryForm) {
    record_keyhaven_learner(options());
    const Report r = report(Program::keyhaven);
    expect_golden("learner-keyhaven.txt", render_text(r, plain));
    expect_golden("learner-keyhaven-colour.txt", render_text(r, colour));
    expect_golden("learner-keyhaven-ascii.txt", render_text(r, ascii));
    expect_golden("learner-keyhaven.json", render_json(r, two_hours_east));
}

TEST_F(ReportHistoryTest, AQuilldriftLearnerOfThreeWeeksInTextAndJson) {
    record_quilldrift_learner(options());
    const Report r = report(Program::quilldrift);
    expect_golden("learner-quilldrift.txt", render_text(r, plain));
    expect_golden("learner-quilldrift.json", render_json(r, two_hours_east));
}

// Regression: half a line typed at once became a best of 120 words per
// minute and 100 % that no real session could pass.
TEST_F(ReportHistoryTest, AShortSessionIsShownButNeverABest) {
    write_record(options(), practice({2024, 4, 29, 9, 0, 0, 0}, 30, 300, 20));
    write_record(options(), practice({2024, 4, 30, 9, 0, 0, 0}, 120, short_session_keys - 1, 0));
    const History h = load_history(options(), Program::keyhaven, report_time);
    ASSERT_EQ(h.latest.size(), 2u);
    EXPECT_TRUE(h.latest[1].short_record);
    EXPECT_FALSE(h.latest[0].short_record);
    ASSERT_TRUE(h.best_speed && h.best_accuracy);
    EXPECT_EQ(h.best_speed->words_per_minute, 30.0f);
    EXPECT_EQ(h.best_accuracy->time, "2024-04-29T09:00:00");
}

// Regression: one wrong key and F1 made a race of 0 % that squeezed the
// accuracy scale to 0-100 %.
TEST_F(ReportHistoryTest, ARaceLeftAtOnceSetsNoScaleAndNoBest) {
    write_record(options(), race({2024, 4, 29, 18, 0, 0, 0}, RaceKind::words, 20, 60, 3));
    write_record(options(),
                 race({2024, 4, 30, 18, 0, 0, 0}, RaceKind::letters, std::nullopt, 0, 1));
    const Report r = report(Program::quilldrift);
    ASSERT_EQ(r.history.latest.size(), 2u);
    EXPECT_TRUE(r.history.latest[1].short_record);
    EXPECT_EQ(r.scale.accuracy_low, 80);
    ASSERT_TRUE(r.history.best_accuracy);
    EXPECT_EQ(r.history.best_accuracy->time, "2024-04-29T18:00:00");
    const std::string text = render_text(r, plain);
    EXPECT_NE(text.find("04-30 18:00 * L4  score 0"), std::string::npos) << text;
    EXPECT_NE(text.find("\u25C0\u00B7"), std::string::npos) << "the 0 % at the strip's edge";
}

// The bests are read a page of rows at a time; short ones passed over
// leave their places to the next.
TEST_F(ReportHistoryTest, ManyShortSessionsAboveTheBestArePassedOver) {
    RecordWriter writer(options());
    writer.write(practice({2024, 4, 1, 9, 0, 0, 0}, 25, 300, 10));
    for (int minute = 0; minute < 2 * chart_sessions + 5; ++minute) {
        writer.write(practice({2024, 4, 2, 9, minute, 0, 0}, 90, 10, 0));
    }
    const History h = load_history(options(), Program::keyhaven, report_time);
    ASSERT_TRUE(h.best_speed);
    EXPECT_EQ(h.best_speed->words_per_minute, 25.0f);
    EXPECT_EQ(h.best_accuracy->time, "2024-04-01T09:00:00");
}

TEST_F(ReportHistoryTest, EveryDayOfTheWholeHistoryIsReadWithItsPractice) {
    record_keyhaven_learner(options());
    const History h = load_history(options(), Program::keyhaven, report_time);
    EXPECT_EQ(h.today, "2024-05-01");
    ASSERT_FALSE(h.days.empty());
    EXPECT_EQ(h.days.front().day, "2024-01-08");
    EXPECT_EQ(h.days.back().day, "2024-05-01");
    const PracticeDay& with_short = h.days[h.days.size() - 3];  // 29 April
    ASSERT_EQ(with_short.day, "2024-04-29");
    EXPECT_EQ(with_short.records, 2);
    EXPECT_EQ(with_short.short_records, 1);
    EXPECT_EQ(with_short.keystrokes, 300) << "the short session's keys are left out";
    EXPECT_EQ(with_short.speeds, std::vector<float>{34});
    EXPECT_EQ(with_short.seconds, 2 + 105) << "25 keys at 120 and 300 at 34 words per minute";
}

// The report names the focus keys that the next --adapt run takes from the
// same record: both programs' keys, whichever program's report it is.
TEST_F(ReportHistoryTest, TheFocusKeysAreThoseOfTheNextAdaptRun) {
    record_keyhaven_learner(options());
    record_quilldrift_learner(options());
    const std::string adapt = focus_characters(load_focus_keys(options(), report_time));
    ASSERT_FALSE(adapt.empty());
    for (const Program program : {Program::keyhaven, Program::quilldrift}) {
        SCOPED_TRACE(program_name(program));
        const Report r = report(program);
        EXPECT_EQ(focus_characters(r.focus.keys), adapt);
        EXPECT_EQ(r.history.daily_keys.size(), load_daily_keys(options(), report_time).size());
        EXPECT_EQ(r.focus.first_week, "2024-01-08");
        EXPECT_EQ(r.focus.last_week, "2024-04-29");
    }
}

// The first week's keys are the sums of its days in both programs; the
// last week holds the days up to the report's.
TEST_F(ReportHistoryTest, TheFirstAndTheLastWeekOfKeysAreReadWhole) {
    RecordWriter writer(options());
    writer.write(practice({2024, 4, 1, 9, 0, 0, 0}, 30, 200, 0));  // a Monday
    writer.write(practice({2024, 4, 7, 9, 0, 0, 0}, 30, 200, 0));  // its Sunday
    writer.write(race({2024, 4, 3, 9, 0, 0, 0}, RaceKind::letters, std::nullopt, 20, 0));
    writer.write(practice({2024, 4, 8, 9, 0, 0, 0}, 30, 200, 0));
    writer.write(practice({2024, 4, 30, 9, 0, 0, 0}, 20, 100, 0));
    writer.write(practice({2024, 5, 1, 9, 0, 0, 0}, 20, 100, 10));
    const History h = load_history(options(), Program::keyhaven, report_time);
    ASSERT_TRUE(h.first_key_week && h.last_key_week);
    EXPECT_EQ(h.first_key_week->from, "2024-04-01");
    EXPECT_EQ(h.first_key_week->characters['q'].came_up, 20) << "ten in each session";
    EXPECT_EQ(h.first_key_week->characters['a'].came_up, 2) << "the race's";
    EXPECT_EQ(h.first_key_week->characters['q'].timed, 20);
    EXPECT_EQ(h.last_key_week->from, "2024-04-29");
    EXPECT_EQ(h.last_key_week->characters['t'].came_up, 10);
    EXPECT_EQ(h.last_key_week->characters[' '].typed_wrong, 10) << "every tenth key, a space";
}

TEST_F(ReportHistoryTest, TheWholeScopeListsEveryRecordOldestFirst) {
    record_keyhaven_learner(options());
    const History latest = load_history(options(), Program::keyhaven, report_time);
    const History all = load_history(options(), Program::keyhaven, report_time, ReportScope::all);
    EXPECT_EQ(latest.latest.size(), static_cast<std::size_t>(chart_sessions));
    ASSERT_EQ(all.latest.size(), static_cast<std::size_t>(all.sessions));
    EXPECT_EQ(all.latest.front().time, "2024-01-08T19:00:00");
    EXPECT_EQ(all.latest.back().time, latest.latest.back().time);
    EXPECT_TRUE(std::is_sorted(
        all.latest.begin(), all.latest.end(),
        [](const ChartSession& a, const ChartSession& b) { return a.time < b.time; }));
}

}  // namespace
}  // namespace progress
