// The report's figures over time and against accidents: the trend's rows
// by day or by week, the streak, the scales that short records and
// outliers do not set, the worst keys of enough keys, and the times of the
// JSON with their offset from UTC.
#include <gtest/gtest.h>

#include "progress/report/median.h"
#include "progress/report/report_json.h"
#include "progress/report/report_model.h"
#include "progress/report/trend.h"
#include "scoped_environment.h"

namespace progress {
namespace {

// Each speed stands for one record of 60 seconds, 100 keystrokes and 5 errors, so any sum of such
// days has an accuracy of 95 %. The number of records is read before the speeds are moved away;
// after the move the vector's size could not be relied on.
PracticeDay day(const char* date, std::vector<float> speeds = {30}) {
    PracticeDay d;
    d.day = date;
    d.records = static_cast<std::int64_t>(speeds.size());
    d.seconds = 60 * d.records;
    d.keystrokes = 100 * d.records;
    d.errors = 5 * d.records;
    d.speeds = std::move(speeds);
    return d;
}

// Sets only the days and today, the two things the trend and the streak are tested on here.
History history_of(std::vector<PracticeDay> days, const char* today) {
    History h;
    h.days = std::move(days);
    h.today = today;
    return h;
}

TEST(Trend, ARowPerDayWhileTheHistoryIsShorterThanEightWeeks) {
    // Both end days count: 1 January to 24 February is 31 + 24 = 55 days, and the 56th turns the
    // rows into weeks. With today before the last day of practice, the span ends at that last day
    // instead, 51 days.
    const struct {
        const char* today;
        TrendPeriod period;
    } cases[] = {
        {"2024-02-24", TrendPeriod::day},   // 55 days from 1 January
        {"2024-02-25", TrendPeriod::week},  // 56 days
        // A clock set back: the history runs to its last day, 20 February.
        {"2023-12-01", TrendPeriod::day},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.today);
        const History h = history_of({day("2024-01-01"), day("2024-02-20")}, row.today);
        EXPECT_EQ(trend_of(h).period, row.period);
    }
}

TEST(Trend, WeeksRunFromMondayToSundayAndGapsAreCounted) {
    // Sunday 7 January, then Monday 8 and Sunday 14 January, then Monday 29.
    const History h = history_of({day("2024-01-07", {10}), day("2024-01-08", {20, 40}),
                                  day("2024-01-14", {50}), day("2024-01-29", {60, 61})},
                                 "2024-03-31");
    const Trend trend = trend_of(h);
    ASSERT_EQ(trend.period, TrendPeriod::week);
    // An ASSERT, as the lines below index the rows. The empty weeks from February to the end of
    // March add none.
    ASSERT_EQ(trend.rows.size(), 3u);
    // The Monday of the week that ends on Sunday the 7th, although there was no practice on that
    // Monday.
    EXPECT_EQ(trend.rows[0].from, "2024-01-01");
    EXPECT_EQ(trend.rows[1].from, "2024-01-08");
    // The 8th brings two records and the 14th one: 3 × 60 = 180 seconds, and 40 is the middle of
    // 20, 40 and 50. The median is taken over the records, not over the days.
    EXPECT_EQ(trend.rows[1].records, 3);
    EXPECT_EQ(trend.rows[1].seconds, 180);
    EXPECT_EQ(trend.rows[1].median_words_per_minute, 40.0f);
    EXPECT_EQ(trend.rows[1].periods_before, 0);
    EXPECT_EQ(trend.rows[2].from, "2024-01-29");
    // The weeks of 15 and 22 January, which have no row of their own.
    EXPECT_EQ(trend.rows[2].periods_before, 2);
    EXPECT_EQ(trend.rows[2].median_words_per_minute, 60.5f);
    EXPECT_DOUBLE_EQ(*trend.rows[2].accuracy(), 95.0);
}

TEST(Trend, DaysWithoutPracticeBetweenDayRows) {
    // 2024 is a leap year, so the gap holds 29 February. The days from 2 March to today are not
    // counted as a gap, as no row follows them.
    const History h = history_of({day("2024-02-28"), day("2024-03-02")}, "2024-03-05");
    const Trend trend = trend_of(h);
    ASSERT_EQ(trend.rows.size(), 2u);
    EXPECT_EQ(trend.rows[1].from, "2024-03-02");
    EXPECT_EQ(trend.rows[1].periods_before, 2) << "29 February and 1 March";
}

TEST(Trend, AMedianIsTheMiddleOrTheMeanOfTheTwoMiddles) {
    // No figures give no median rather than 0. The inputs below are out of order, so the function
    // has to do the ordering itself.
    EXPECT_FALSE(median_of<float>({}));
    EXPECT_EQ(median_of<float>({7}), 7.0f);
    EXPECT_EQ(median_of<float>({9, 1, 5}), 5.0f);
    EXPECT_EQ(median_of<float>({9, 1, 5, 3}), 4.0f);
    EXPECT_EQ(median_of<float>({100, 1, 2, 3, 4}), 3.0f) << "one outlier moves it nowhere";
}

TEST(Streak, DaysInARowEndingTodayOrYesterday) {
    // Practice yesterday keeps a streak alive, only with up_to_today false; a last day further
    // back ends it. That is why the three days across the end of March count 0: they stop at 2
    // April and today is 1 May. In the first row the missing 28 April cuts the 27th off. A day
    // later than today counts neither for the streak nor as the last day.
    const struct {
        const char* name;
        std::vector<PracticeDay> days;
        std::int64_t streak;
        bool up_to_today;
        const char* last_day;
    } cases[] = {
        {"up to today",
         {day("2024-04-27"), day("2024-04-29"), day("2024-04-30"), day("2024-05-01")},
         3,
         true,
         "2024-05-01"},
        {"up to yesterday", {day("2024-04-29"), day("2024-04-30")}, 2, false, "2024-04-30"},
        {"the last two days ago", {day("2024-04-28"), day("2024-04-29")}, 0, false, "2024-04-29"},
        {"across a month",
         {day("2024-03-31"), day("2024-04-01"), day("2024-04-02")},
         0,
         false,
         "2024-04-02"},
        {"a day after today passed over",
         {day("2024-05-01"), day("2024-05-09")},
         1,
         true,
         "2024-05-01"},
        {"no practice", {}, 0, false, ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const Streak streak = streak_of(history_of(row.days, "2024-05-01"));
        EXPECT_EQ(streak.days, row.streak);
        EXPECT_EQ(streak.up_to_today, row.up_to_today);
        EXPECT_EQ(streak.last_day, row.last_day);
    }
}

TEST(Streak, MinutesOfTodayAndOfTheWeekSinceMonday) {
    // Wednesday 1 May; Monday was 29 April.
    const Streak streak = streak_of(
        history_of({day("2024-04-28", {1, 1}), day("2024-04-29"), day("2024-05-01", {1, 1, 1})},
                   "2024-05-01"));
    EXPECT_EQ(streak.week_start, "2024-04-29");
    EXPECT_EQ(streak.seconds_today, 180);
    EXPECT_EQ(streak.seconds_this_week, 240);
    EXPECT_EQ(streak.days, 1);
}

ChartSession charted(float speed, float accuracy, bool short_record = false) {
    ChartSession s;
    s.words_per_minute = speed;
    s.accuracy = accuracy;
    s.short_record = short_record;
    return s;
}

TEST(ChartScale, NeitherShortRecordsNorOutliersSetTheScales) {
    // The median speed is 30, so a speed of 60 is still within twice of it and becomes the top,
    // while 65 is ignored and the top stays at 32. The median accuracy is 95.
    const std::vector<ChartSession> steady = {charted(30, 95), charted(31, 96), charted(29, 94),
                                              charted(32, 95), charted(30, 97)};
    const struct {
        const char* name;
        ChartSession added;
        double speed_top;
        int accuracy_low;
    } cases[] = {
        {"one more steady session", charted(33, 93), 33, 80},
        {"a short session at 120 and 100 %", charted(120, 100, true), 32, 80},
        {"a short race of 0 %", charted(10, 0, true), 32, 80},
        {"a fluke over twice the median", charted(65, 95), 32, 80},
        {"a speed just within twice the median", charted(60, 95), 60, 80},
        // The median error share is 5: over 15 is an outlier.
        {"a cat on the keys", charted(30, 50), 32, 80},
        {"a bad day within the rule", charted(30, 86), 32, 80},
        {"a worse day past it", charted(30, 79), 32, 80},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // A copy, so that each row adds its session to the same five.
        std::vector<ChartSession> sessions = steady;
        sessions.push_back(row.added);
        const ChartScale scale = chart_scale(sessions);
        EXPECT_DOUBLE_EQ(scale.speed_top, row.speed_top);
        EXPECT_EQ(scale.accuracy_low, row.accuracy_low);
    }
}

// With three sessions there is too little to call anything an outlier: 80 is far over twice the
// median of 21 and still sets the top, and 40 % sets the lower end. With no session, or only a
// short one, the scales fall back on their fixed limits.
TEST(ChartScale, FewFiguresAreNotJudged) {
    const ChartScale scale = chart_scale({charted(20, 95), charted(21, 96), charted(80, 40)});
    EXPECT_DOUBLE_EQ(scale.speed_top, 80);
    EXPECT_EQ(scale.accuracy_low, 40);
    EXPECT_DOUBLE_EQ(chart_scale({}).speed_top, lowest_speed_top);
    EXPECT_EQ(chart_scale({charted(5, 99, true)}).accuracy_low, highest_accuracy_low);
}

// Regression: q with 1 wrong of 12 ranked above i with 2 wrong of 100.
TEST(WorstKeys, AKeyNeedsTwentyKeysTypedToBeRanked) {
    History h;
    // 8.3 % wrong, the highest share of the three, but only 12 keys typed; z just reaches the 20
    // needed and leads with 5 %, ahead of i with 2 %.
    h.characters['q'] = {12, 11, 1};
    h.characters['i'] = {100, 98, 2};
    h.characters['z'] = {20, 19, 1};
    const Report report = build_report(h);
    std::string worst;
    for (const KeyRate& key : report.worst_keys) {
        worst += key.key->plain;
    }
    EXPECT_EQ(worst, "zi");
    // The keys stand in the order of the US layout, whose top row has 13 keys, so index 13 is q.
    EXPECT_EQ(heat_of(report.keys[13].errors), Heat::poor) << "the map still shows q's keys";
}

TEST(JsonTimes, TheOffsetIsTheLocalZonesAtThatDate) {
    // In a TZ string of this form the sign counts westwards: CET-1 is one hour east, so +60, and
    // EST5 is -300. The summer time rules are part of the string, so no zone files are needed. The
    // last row has a blank in place of the T and gives no offset.
    const struct {
        const char* zone;
        const char* time;
        std::optional<int> offset;
    } cases[] = {
        {"UTC0", "2024-07-01T12:00:00", 0},
        {"CET-1CEST,M3.5.0,M10.5.0/3", "2024-01-15T12:00:00", 60},
        {"CET-1CEST,M3.5.0,M10.5.0/3", "2024-07-01T12:00:00", 120},
        {"EST5EDT,M3.2.0,M11.1.0", "2024-01-15T12:00:00", -300},
        {"EST5EDT,M3.2.0,M11.1.0", "2024-07-01T12:00:00", -240},
        {"<+0545>-5:45", "2024-07-01T12:00:00", 345},
        {"UTC0", "2024-07-01 12:00:00", std::nullopt},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.zone) + " " + row.time);
        Environment environment;
        environment.set("TZ", row.zone);
        EXPECT_EQ(local_utc_offset(row.time), row.offset);
    }
}

TEST(JsonTimes, RecordsCarryTheirOffsetAndAnUnreadableTimeIsNull) {
    Environment environment;
    environment.set("TZ", "<+0545>-5:45");
    History h;
    h.program = Program::quilldrift;
    h.sessions = 2;
    h.first_time = "2024-07-01T09:30:00";
    h.latest = {charted(20, 95), charted(20, 95)};
    h.latest[0].time = "2024-07-01T09:30:00";
    // Not in the stored form, so only this time becomes null; the record itself stays in the list.
    h.latest[1].time = "07-01-2024 09:30";
    const std::string json = render_json(build_report(h));
    EXPECT_NE(json.find("\"races\": 2,"), std::string::npos) << json;
    EXPECT_NE(json.find("\"first_time\": \"2024-07-01T09:30:00+05:45\""), std::string::npos);
    EXPECT_NE(json.find("{\"time\": \"2024-07-01T09:30:00+05:45\""), std::string::npos);
    EXPECT_NE(json.find("{\"time\": null"), std::string::npos) << json;
    // Passed in place of the local zone. -570 minutes has to come out as -09:30, with one sign for
    // hours and minutes together.
    const auto west = [](std::string_view) -> std::optional<int> { return -(9 * 60 + 30); };
    EXPECT_NE(render_json(build_report(h), west).find("09:30:00-09:30\""), std::string::npos);
}

}  // namespace
}  // namespace progress
