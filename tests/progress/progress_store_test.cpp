// Records through the database and back: exactly the stored counts and
// figures, the file's place and modes, WAL, the schema version, one
// transaction per record, and the 30-day and 30-session windows.
#include "progress/store/progress_store.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/stat.h>

#include "progress/store/database_log.h"
#include "progress/store/database_path.h"
#include "progress/store/history.h"
#include "progress_fixture.h"

namespace progress {
namespace {

using namespace std::chrono_literals;
using console::LocalTime;
using progress::KeyTally;
using progress::RaceKind;
using progress::RaceRecord;
using progress::SessionRecord;
using progress::SkillLevel;

// Records are written through write_record or DatabaseLog into a temporary database, then checked
// on two paths: load_history gives the figures a report would show, and SQL on a separate
// connection shows the rows as stored. The builders below make records with known counts, so the
// expected numbers can be worked out by hand from them. The fixture supplies a fresh folder per
// test, and the file comes into being with the first write, so a test must write before it calls
// connect(). Reading is pinned to this fixed day, 1 May 2024, which keeps the 30-day window
// independent of the clock.
constexpr LocalTime report_day{2024, 5, 1, 12, 0, 0, 0};

// A letter race of level 3: e fell four times (three hits, two wrong keys
// r and one w), i three times (all hit), d twice (one hit, one lost); two
// of the hits of e took 350 and 450 ms, one of i 200 ms.
RaceRecord letter_race(LocalTime time = {2024, 4, 30, 10, 15, 0, 0}) {
    RaceRecord race;
    race.time = time;
    race.level = 3;
    race.skill_level = SkillLevel::intermediate;
    race.race_kind = RaceKind::letters;
    race.score = 14;
    KeyTally& keys = race.keys;
    // The order of came_up and the typed keys is free here, because the tally only sums: e ends at
    // 4 came up, 3 right and 3 wrong. Several tests below rely on these totals, so a change here
    // changes their expected numbers.
    for (int i = 0; i < 4; ++i) {
        keys.came_up('e');
    }
    keys.typed_right('e');
    keys.typed_wrong('e', 'r');
    keys.typed_wrong('e', 'r');
    keys.typed_wrong('e', 'w');
    keys.typed_right('e');
    keys.typed_right('e');
    keys.time_to_type('e', 350ms);
    keys.time_to_type('e', 450ms);
    for (int i = 0; i < 3; ++i) {
        keys.came_up('i');
        keys.typed_right('i');
    }
    keys.time_to_type('i', 200ms);
    // The second d is announced but gets neither a right nor a wrong key, which is how a lost
    // letter looks in the tally: came_up 2, typed_right 1, and no confusion.
    keys.came_up('d');
    keys.typed_right('d');
    keys.came_up('d');
    return race;
}

// A word race on the same level and skill level as letter_race, so the two compete for one best
// score. It holds six keys: four right ones for "kids" and two wrong ones, which the stored
// keystrokes (6) and errors (2) must match. The layout stays at its default, which one test reads
// back as "us".
RaceRecord word_race(float score, float words_per_minute, LocalTime time) {
    RaceRecord race;
    race.time = time;
    race.level = 3;
    race.skill_level = SkillLevel::intermediate;
    race.race_kind = RaceKind::words;
    race.score = score;
    race.words_per_minute = words_per_minute;
    for (const char c : std::string("kids")) {
        race.keys.came_up(static_cast<unsigned char>(c));
        race.keys.typed_right(static_cast<unsigned char>(c));
    }
    race.keys.time_to_type('i', 180ms);
    race.keys.typed_wrong('s', 'a');
    // With no expected character the pair is stored with a NULL, which exercises the one kind of
    // wrong key that the daily sums leave out.
    race.keys.typed_wrong(std::nullopt, ';');
    return race;
}

// A practice session of three keys: a and the space right, character 130 mistyped as e. The
// keystrokes, errors and accuracy are set by hand rather than worked out from the tally, so a test
// can overwrite them alone and see whether the stored figure or a recalculated one comes back.
SessionRecord session(float words_per_minute, LocalTime time) {
    SessionRecord s;
    s.time = time;
    s.practice_file = "/home/ann/keyhaven.fil";
    s.keystrokes = 3;
    s.errors = 1;
    // Two right of three keys, 66.67 %, is chosen because no short decimal equals it: a value that
    // was rounded or passed through text with few digits would not compare equal when read back.
    s.accuracy = 200.0f / 3.0f;
    s.words_per_minute = words_per_minute;
    s.typing_seconds = 75;
    s.keys.came_up('a');
    s.keys.typed_right('a');
    s.keys.time_to_type('a', 250ms);
    s.keys.came_up(' ');
    s.keys.typed_right(' ');
    s.keys.came_up(130);  // é
    s.keys.typed_wrong(130, 'e');
    return s;
}

// Adds to the fixture a read of one program's history as of report_day, from the same options the
// records were written with.
class ProgressStoreTest : public ProgressFixture {
  protected:
    History history(Program program) const { return load_history(options(), program, report_day); }
};

// Asks the dynamic loader whether the library is resident without loading it: with RTLD_NOLOAD,
// dlopen gives a handle only for a library already in the process. That handle counts as a
// reference, so it must be closed again, or the check itself would keep SQLite loaded and spoil
// the next one.
bool sqlite_is_loaded() {
    void* handle = ::dlopen(std::string(sqlite_file_name).c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle != nullptr) {
        ::dlclose(handle);
    }
    return handle != nullptr;
}

// Regression: SQLite stayed loaded for the rest of the run once a record
// was written (over a megabyte resident). Each record now loads it and
// unloads it again, and the next record still goes in.
TEST_F(ProgressStoreTest, EveryRecordLoadsSqliteAndUnloadsItAfter) {
    // If something else in the process already holds the library, unloading one reference leaves
    // it resident and the check below would fail for a reason that has nothing to do with
    // write_record. The test is then skipped instead.
    if (sqlite_is_loaded()) {
        GTEST_SKIP() << "SQLite was loaded before the test";
    }
    for (const LocalTime time : {LocalTime{2024, 4, 30, 10, 0, 0, 0}, {2024, 4, 30, 11, 0, 0, 0}}) {
        SCOPED_TRACE(time.hour);
        write_record(options(), letter_race(time));
        EXPECT_FALSE(sqlite_is_loaded());
    }
    // Reading comes after the loop, since it needs the library too. The count of 2 shows that the
    // second write worked after the first one had unloaded SQLite.
    EXPECT_EQ(history(Program::quilldrift).sessions, 2);
}

// Regression: reading the record for --adapt, before the screens, left
// SQLite loaded for the whole run that followed.
TEST_F(ProgressStoreTest, ReadingTheRecordUnloadsSqliteAfter) {
    if (sqlite_is_loaded()) {
        GTEST_SKIP() << "SQLite was loaded before the test";
    }
    write_record(options(), letter_race());
    // A result that is not empty proves the read really went to the database; without that, the
    // unload check after it could pass simply because nothing had been loaded. The race of 30
    // April lies within the window of report_day.
    EXPECT_FALSE(load_daily_keys(options(), report_day).empty());
    EXPECT_FALSE(sqlite_is_loaded());
    EXPECT_EQ(history(Program::quilldrift).sessions, 1);
    EXPECT_FALSE(sqlite_is_loaded());
}

// Follows one race through the whole read side: per-character sums, confusions, and the chart
// entry. For e the time is 350 + 450 = 800 ms over 2 timed hits, a mean of 400 ms.
TEST_F(ProgressStoreTest, ALetterRaceReadsBackWithExactlyItsCounts) {
    write_record(options(), letter_race());
    const History h = history(Program::quilldrift);

    ASSERT_EQ(h.sessions, 1);
    EXPECT_EQ(h.characters['e'].came_up, 4);
    EXPECT_EQ(h.characters['e'].typed_right, 3);
    EXPECT_EQ(h.characters['e'].typed_wrong, 3);
    EXPECT_EQ(h.characters['i'].came_up, 3);
    EXPECT_EQ(h.characters['i'].typed_wrong, 0);
    EXPECT_EQ(h.characters['d'].came_up, 2);
    EXPECT_EQ(h.characters['d'].typed_right, 1);
    EXPECT_EQ(h.characters['e'].timed, 2);
    EXPECT_EQ(h.characters['e'].time_ms, 800);
    EXPECT_EQ(h.characters['e'].mean_time_ms(), 400.0f);
    // d was hit but never timed, so there is no mean at all; a 0 would read as an impossibly fast
    // key.
    EXPECT_EQ(h.characters['d'].mean_time_ms(), std::nullopt);
    // Three wrong keys make two confusions, because equal pairs are merged: r for e twice, then w
    // for e once.
    ASSERT_EQ(h.confusions.size(), 2u);
    EXPECT_EQ(h.confusions[0].expected, 'e');
    EXPECT_EQ(h.confusions[0].typed, 'r');
    EXPECT_EQ(h.confusions[0].times, 2);
    EXPECT_EQ(h.confusions[1].typed, 'w');

    ASSERT_EQ(h.latest.size(), 1u);
    const ChartSession& race = h.latest[0];
    EXPECT_EQ(race.time, "2024-04-30T10:15:00");
    EXPECT_EQ(race.level, 3);
    EXPECT_EQ(race.skill_level, SkillLevel::intermediate);
    EXPECT_EQ(race.race_kind, RaceKind::letters);
    EXPECT_EQ(race.score, 14.0f);
    EXPECT_FALSE(race.words_per_minute);
    // 7 right keys of 10: the accuracy the game never shows, from the keys.
    EXPECT_EQ(race.accuracy, 70.0f);
}

// Compares the tables with the tally row by row, without load_history in between, so an error in
// storing cannot be hidden by a matching error in reading.
TEST_F(ProgressStoreTest, TheStoredRowsAreTheTallyItself) {
    const RaceRecord race = word_race(54, 22, {2024, 4, 30, 10, 16, 0, 0});
    write_record(options(), race);
    const auto connection = connect();
    // Ordering by character matches the order in which KeyTally::characters() lists its counts,
    // which lets the loop walk both side by side: d, i, k, s.
    Statement characters = connection->prepare(
        "SELECT character, came_up, typed_right, timed, time_ms FROM characters "
        "ORDER BY character");
    for (const progress::CharacterCount& count : race.keys.characters()) {
        SCOPED_TRACE(count.character);
        ASSERT_TRUE(characters.step());
        EXPECT_EQ(characters.number(0), count.character);
        EXPECT_EQ(characters.number(1), count.came_up);
        EXPECT_EQ(characters.number(2), count.typed_right);
        EXPECT_EQ(characters.number(3), count.timed);
        EXPECT_EQ(characters.number(4), count.time_ms);
    }
    // No row may be left over; the loop alone would not notice extra ones.
    EXPECT_FALSE(characters.step());
    // The wrong keys have no sorted order in the tally but keep the order they were first typed
    // in, so they are read by rowid.
    Statement wrong =
        connection->prepare("SELECT expected, typed, times FROM wrong_keys ORDER BY rowid");
    ASSERT_TRUE(wrong.step());
    EXPECT_EQ(wrong.number(0), 's');
    EXPECT_EQ(wrong.number(1), 'a');
    ASSERT_TRUE(wrong.step());
    EXPECT_TRUE(wrong.is_null(0));  // typed after the word's last character
    EXPECT_EQ(wrong.number(1), ';');
    EXPECT_FALSE(wrong.step());
    EXPECT_EQ(connection->query_number("SELECT words_per_minute FROM races"), 22);
    // Neither figure was set on the race; both come from its tally: 4 right + 2 wrong = 6 keys, 2
    // of them errors.
    EXPECT_EQ(connection->query_number("SELECT keystrokes FROM races"), 6);
    EXPECT_EQ(connection->query_number("SELECT errors FROM races"), 2);
}

// The panel's figures must survive as the same floats. Widening a float to SQLite's 8-byte REAL
// and narrowing it again loses nothing, so exact comparison is right here.
TEST_F(ProgressStoreTest, APracticeSessionKeepsThePanelFiguresAsTheyWere) {
    write_record(options(), session(12.34f, {2024, 4, 29, 8, 0, 0, 0}));
    const History h = history(Program::keyhaven);
    ASSERT_EQ(h.latest.size(), 1u);
    const ChartSession& s = h.latest[0];
    EXPECT_EQ(s.words_per_minute, 12.34f);
    EXPECT_EQ(s.accuracy, 200.0f / 3.0f);  // the float itself, not a rounding of it
    EXPECT_EQ(s.keystrokes, 3);
    EXPECT_EQ(s.errors, 1);
    EXPECT_EQ(s.typing_seconds, 75);
    EXPECT_EQ(s.practice_file, "/home/ann/keyhaven.fil");
    EXPECT_EQ(h.characters[130].typed_wrong, 1);
    EXPECT_EQ(h.characters[' '].typed_right, 1);
    EXPECT_EQ(history(Program::quilldrift).sessions, 0) << "each program reads only its own";
}

// Checks the layout twice: as the text in the records table and as the value load_history turns it
// back into. The word race sets no layout and so covers the default.
TEST_F(ProgressStoreTest, EachRecordKeepsTheNameOfTheLayoutItWasTypedOn) {
    RaceRecord dvorak = letter_race({2024, 4, 30, 10, 15, 0, 0});
    dvorak.layout = keyboard::Layout::dvorak;
    write_record(options(), dvorak);
    write_record(options(), word_race(54, 22, {2024, 4, 30, 10, 16, 0, 0}));
    SessionRecord colemak = session(30, {2024, 4, 30, 11, 0, 0, 0});
    colemak.layout = keyboard::Layout::colemak_dh;
    write_record(options(), colemak);

    const auto connection = connect();
    Statement stored = connection->prepare("SELECT layout FROM records ORDER BY id");
    // Rows come by id, thus in the order written: race, race, session. The histories below split
    // them by program, oldest first.
    for (const char* name : {"dvorak", "us", "colemak-dh"}) {
        ASSERT_TRUE(stored.step());
        EXPECT_EQ(stored.text(0), name);
    }
    const History races = history(Program::quilldrift);
    ASSERT_EQ(races.latest.size(), 2u);
    EXPECT_EQ(races.latest[0].layout, keyboard::Layout::dvorak);
    EXPECT_EQ(races.latest[1].layout, keyboard::Layout::us);
    const History sessions = history(Program::keyhaven);
    ASSERT_EQ(sessions.latest.size(), 1u);
    EXPECT_EQ(sessions.latest[0].layout, keyboard::Layout::colemak_dh);
}

// What no version writes there (no name, an empty one, one this version
// does not know, a number, bytes) is read as the US layout.
TEST_F(ProgressStoreTest, ALayoutThatNamesNoKnownLayoutIsReadAsTheUsOne) {
    // The session starts out on a layout other than the US one, so that reading back "us" shows
    // the fallback at work and not an update that had no effect.
    SessionRecord typed = session(30, {2024, 4, 30, 11, 0, 0, 0});
    typed.layout = keyboard::Layout::de;
    write_record(options(), typed);
    // SQL literals, pasted into the statement as they are, quotes included. 'Dvorak' differs from
    // the stored name only by its capital, so names must match exactly.
    for (const char* value : {"NULL", "''", "'qwertz'", "'Dvorak'", "42", "X'6465'"}) {
        SCOPED_TRACE(value);
        // The temporary connection closes at the end of this statement, before the history is
        // read.
        connect()->execute((std::string("UPDATE records SET layout = ") + value).c_str());
        const History h = history(Program::keyhaven);
        ASSERT_EQ(h.latest.size(), 1u);
        EXPECT_EQ(h.latest[0].layout, keyboard::Layout::us);
    }
}

// Level 3 at intermediate has a letter race of 14 and a word race of 54, and the higher one stands
// whatever its kind. The race on level 5 gets an entry of its own, though its 80 is higher than
// both, and also supplies the highest level and the best speed.
TEST_F(ProgressStoreTest, BestScoresAreKeptPerLevelAndSkillLevel) {
    write_record(options(), letter_race());
    write_record(options(), word_race(54, 22, {2024, 4, 30, 10, 16, 0, 0}));
    RaceRecord other = word_race(80, 30, {2024, 4, 30, 11, 0, 0, 0});
    other.level = 5;
    other.skill_level = SkillLevel::advanced;
    // Four right and two wrong keys from word_race plus these ten make 16.
    for (int i = 0; i < 10; ++i) {  // keys enough for a race that is not short
        other.keys.came_up('k');
        other.keys.typed_right('k');
    }
    write_record(options(), other);
    const History h = history(Program::quilldrift);
    ASSERT_EQ(h.best_scores.size(), 2u);
    EXPECT_EQ(h.best_scores[0].level, 3);
    EXPECT_EQ(h.best_scores[0].score, 54.0f);
    EXPECT_EQ(h.best_scores[1].level, 5);
    EXPECT_EQ(h.best_scores[1].skill_level, SkillLevel::advanced);
    EXPECT_EQ(h.highest_level, 5);
    ASSERT_TRUE(h.best_speed);
    EXPECT_EQ(h.best_speed->words_per_minute, 30.0f);
}

// Runs both orders of writing, since a query that merely took the first or last row would pass in
// one of them.
TEST_F(ProgressStoreTest, TheBestAccuracyIsTheHighestWhicheverCameFirst) {
    for (const bool better_first : {true, false}) {
        SCOPED_TRACE(better_first ? "the better session first" : "the better session last");
        // Each round needs an empty database, so the fixture is taken down and set up by hand. In
        // this order the calls stay balanced with the framework's own: its SetUp is undone by the
        // first TearDown here, and the last SetUp here by its final TearDown.
        TearDown();
        SetUp();
        SessionRecord better = session(20, {2024, 4, 29, 8, 0, 0, 0});
        better.keystrokes = 100;
        better.errors = 1;
        // One error in 100 keys would give 99 %, so the 90 expected below can only be the stored
        // accuracy, not one worked out again from the counts.
        better.accuracy = 90;
        SessionRecord worse = session(20, {2024, 4, 30, 8, 0, 0, 0});
        worse.keystrokes = 100;
        worse.errors = 5;
        worse.accuracy = 50;
        write_record(options(), better_first ? better : worse);
        write_record(options(), better_first ? worse : better);
        const History h = history(Program::keyhaven);
        ASSERT_TRUE(h.best_accuracy);
        EXPECT_EQ(h.best_accuracy->accuracy, 90.0f);
        EXPECT_EQ(h.best_accuracy->errors, 1);
    }
}

// Writes 32 sessions, two more than the chart holds. The newest is written third and the oldest
// second, so neither the order of writing nor the ids can stand in for the time.
TEST_F(ProgressStoreTest, TheChartHoldsTheLatestThirtyOldestFirst) {
    // 1 to 31 March, then 1 April, written in a shuffled order.
    for (const int day : {5,  1,  32, 2,  3,  4,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                          16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31}) {
        // Day 32 stands for 1 April; the others are days of March.
        const LocalTime time{2024, day <= 31 ? 3 : 4, day <= 31 ? day : 1, 9, 0, 0, 0};
        write_record(options(), session(static_cast<float>(day), time));
    }
    const History h = history(Program::keyhaven);
    // The total and first_time cover the whole record, while the chart drops the two oldest
    // sessions, 1 and 2 March, and so begins on 3 March.
    EXPECT_EQ(h.sessions, 32);
    ASSERT_EQ(h.latest.size(), 30u);
    EXPECT_EQ(h.latest.front().time, "2024-03-03T09:00:00");
    EXPECT_EQ(h.latest.back().time, "2024-04-01T09:00:00");
    for (std::size_t i = 1; i < h.latest.size(); ++i) {
        EXPECT_LT(h.latest[i - 1].time, h.latest[i].time);
    }
    EXPECT_EQ(h.first_time, "2024-03-01T09:00:00");
}

// The two sessions lie one second apart on either side of the window's start. Each has one right a
// and one mistyped 130, so a count of 1 instead of 2 shows that the older one's keys were left
// out, while the chart, limited by number and not by age, keeps both.
TEST_F(ProgressStoreTest, KeysOlderThanThirtyDaysLeaveTheHeatMapButNotTheChart) {
    // The 30 days are 2 April to 1 May, today.
    write_record(options(), session(10, {2024, 4, 1, 23, 59, 59, 0}));
    write_record(options(), session(20, {2024, 4, 2, 0, 0, 0, 0}));
    const History h = history(Program::keyhaven);
    EXPECT_EQ(h.keys_since, "2024-04-02T00:00:00");
    EXPECT_EQ(h.latest.size(), 2u);
    EXPECT_EQ(h.characters['a'].typed_right, 1);
    EXPECT_EQ(h.characters[130].typed_wrong, 1);
}

// Two equal races on 30 April must double each count in that day's rows: e came up 4 + 4 = 8 times
// and was hit 3 + 3 = 6 times. The word race falls on 1 May, so its characters add no rows to the
// earlier day. The queries use character codes: 101 is e, 114 is r, 59 is the semicolon.
TEST_F(ProgressStoreTest, TheCountsOfOneDayAddUpAndEachDayKeepsItsOwn) {
    write_record(options(), letter_race({2024, 4, 30, 10, 0, 0, 0}));
    write_record(options(), letter_race({2024, 4, 30, 23, 0, 0, 0}));
    write_record(options(), word_race(54, 22, {2024, 5, 1, 9, 0, 0, 0}));
    const auto connection = connect();
    EXPECT_EQ(connection->query_number("SELECT count(*) FROM daily_characters WHERE "
                                       "day = '2024-04-30'"),
              3);  // e, i, d
    EXPECT_EQ(connection->query_number("SELECT came_up FROM daily_characters WHERE day = "
                                       "'2024-04-30' AND character = 101"),
              8);
    EXPECT_EQ(connection->query_number("SELECT times FROM daily_wrong_keys WHERE day = "
                                       "'2024-04-30' AND expected = 101 AND typed = 114"),
              4);
    EXPECT_EQ(connection->query_number("SELECT typed_right FROM daily_characters WHERE day = "
                                       "'2024-04-30' AND character = 101"),
              6);
    const History h = history(Program::quilldrift);
    EXPECT_EQ(h.characters['e'].came_up, 8);
    EXPECT_EQ(h.characters['e'].typed_right, 6);
    // Each letter race has r twice and w once for e, so 3 + 3 = 6; typed_wrong sums over whatever
    // was typed instead.
    EXPECT_EQ(h.characters['e'].typed_wrong, 6);
    EXPECT_EQ(h.characters['s'].typed_wrong, 1);
    // A key typed after the word's last character was due for no character.
    EXPECT_EQ(connection->query_number("SELECT count(*) FROM daily_wrong_keys WHERE typed = 59"),
              0);
    // The record itself still keeps the key, so it is missing from the day's sums only.
    EXPECT_EQ(connection->query_number("SELECT count(*) FROM wrong_keys WHERE typed = 59"), 1);
}

// The report reads the days' sums; each must be the sum of the counts its
// records keep, whichever program wrote them and however many share a day.
TEST_F(ProgressStoreTest, EachDayHoldsTheSumsOfItsRecordsCounts) {
    // Both programs share 30 April, with three races and two sessions, which would show up sums
    // that mix the programs or keep only the latest record. 1 May has a single session.
    write_record(options(), letter_race({2024, 4, 30, 10, 0, 0, 0}));
    write_record(options(), word_race(54, 22, {2024, 4, 30, 12, 0, 0, 0}));
    write_record(options(), letter_race({2024, 4, 30, 23, 0, 0, 0}));
    write_record(options(), session(20, {2024, 4, 30, 8, 0, 0, 0}));
    write_record(options(), session(30, {2024, 4, 30, 9, 0, 0, 0}));
    write_record(options(), session(40, {2024, 5, 1, 9, 0, 0, 0}));
    const struct {
        const char* days;
        // The same rows worked out afresh from the records. The columns must stand in the order of
        // the daily table, because it is read with SELECT * and EXCEPT compares by position. The
        // day is the first ten characters of the time: "2024-04-30T10:00:00" gives "2024-04-30".
        const char* sums_of_records;
    } tables[] = {
        {"daily_characters",
         "SELECT r.program, substr(r.time, 1, 10), k.character, sum(k.came_up), "
         "sum(k.typed_right), sum(k.timed), sum(k.time_ms) FROM records r "
         "JOIN characters k ON k.record_id = r.id GROUP BY 1, 2, 3"},
        {"daily_wrong_keys",
         "SELECT r.program, substr(r.time, 1, 10), k.expected, k.typed, sum(k.times) "
         "FROM records r JOIN wrong_keys k ON k.record_id = r.id "
         "WHERE k.expected IS NOT NULL GROUP BY 1, 2, 3, 4"},
    };
    const auto connection = connect();
    for (const auto& table : tables) {
        SCOPED_TRACE(table.days);
        const std::string days = std::string("SELECT * FROM ") + table.days;
        const auto rows = [&](const std::string& query) {
            return connection->query_number("SELECT count(*) FROM (" + query + ")");
        };
        // Two empty tables would agree as well, so there must be rows to compare.
        EXPECT_GT(rows(days), 0);
        // EXCEPT finds only rows the left side has and the right lacks, so it takes both
        // directions to catch a wrong or surplus daily row as well as a missing one.
        EXPECT_EQ(rows(days + " EXCEPT " + table.sums_of_records), 0);
        EXPECT_EQ(rows(table.sums_of_records + std::string(" EXCEPT ") + days), 0);
    }
}

// The window is today and the 29 days before it, from midnight, whatever the time of day. From 1
// March that reaches 1 February in a leap year, but 31 January in 2023, whose February is a day
// shorter.
TEST_F(ProgressStoreTest, TheWindowStartCrossesMonthsAndLeapDays) {
    const struct {
        LocalTime now;
        const char* start;
    } cases[] = {
        {{2024, 5, 1, 12, 0, 0, 0}, "2024-04-02T00:00:00"},
        {{2024, 3, 1, 0, 0, 0, 0}, "2024-02-01T00:00:00"},  // 2024 has a 29 February
        {{2023, 3, 1, 0, 0, 0, 0}, "2023-01-31T00:00:00"},
        {{2024, 1, 15, 23, 59, 59, 0}, "2023-12-17T00:00:00"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.start);
        EXPECT_EQ(key_window_start(row.now), row.start);
    }
}

TEST_F(ProgressStoreTest, TheDatabaseIsCreatedPrivateInWalModeWithItsSchemaVersion) {
    write_record(options(), letter_race());
    struct stat file {};
    struct stat folder {};
    ASSERT_EQ(::stat(options().file.c_str(), &file), 0);
    ASSERT_EQ(::stat(options().file.parent_path().c_str(), &folder), 0);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(file.st_mode & 0777, 0600u);
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
    // WAL mode is a property of the database file, so a second connection opened later sees it
    // too. The single row in schema_version shows that the version is kept once.
    const auto connection = connect();
    Statement mode = connection->prepare("PRAGMA journal_mode");
    ASSERT_TRUE(mode.step());
    EXPECT_EQ(mode.text(0), "wal");
    EXPECT_EQ(connection->query_number("SELECT version FROM schema_version"), 2);
    EXPECT_EQ(connection->query_number("SELECT count(*) FROM schema_version"), 1);
}

// Private modes are for what the store creates itself. The folder is therefore made beforehand,
// while the file gets its wider mode after the first write has created it; the second write must
// leave both alone.
TEST_F(ProgressStoreTest, AnExistingFolderAndFileKeepTheirModes) {
    fs::create_directories(options().file.parent_path());
    fs::permissions(options().file.parent_path(), fs::perms(0750));
    write_record(options(), letter_race());
    fs::permissions(options().file, fs::perms(0640));
    write_record(options(), letter_race());
    EXPECT_EQ(fs::status(options().file.parent_path()).permissions(), fs::perms(0750));
    EXPECT_EQ(fs::status(options().file).permissions(), fs::perms(0640));
    EXPECT_EQ(history(Program::quilldrift).sessions, 2);
}

// The trigger fails the insert of a wrong key, by which time other rows of the same race may be
// in. ABORT undoes just the failing statement and leaves the transaction open, so the counts of 1
// below hold only if write_record's whole transaction is given up. The race written before the
// trigger must remain.
TEST_F(ProgressStoreTest, ARecordThatFailsHalfWayLeavesNothingOfItself) {
    write_record(options(), letter_race());
    connect()->execute(
        "CREATE TRIGGER refuse BEFORE INSERT ON wrong_keys BEGIN SELECT RAISE(ABORT, 'refused'); "
        "END");
    EXPECT_THROW(write_record(options(), letter_race()), StoreError);
    const auto connection = connect();
    EXPECT_EQ(connection->query_number("SELECT count(*) FROM records"), 1);
    EXPECT_EQ(connection->query_number("SELECT count(*) FROM races"), 1);
    EXPECT_EQ(connection->query_number("SELECT count(DISTINCT record_id) FROM characters"), 1);
}

// Looking at a report before any practice must leave no trace: not even the folder may appear.
TEST_F(ProgressStoreTest, AMissingDatabaseReadsAsAnEmptyHistoryAndIsNotCreated) {
    const History h = history(Program::keyhaven);
    EXPECT_EQ(h.sessions, 0);
    EXPECT_TRUE(h.latest.empty());
    EXPECT_FALSE(fs::exists(options().file.parent_path()));
}

// Sends one record of each kind through DatabaseLog, the interface the programs log to, instead of
// calling write_record directly. No failure may be reported, and each program finds its own
// record.
TEST_F(ProgressStoreTest, TheLogOfTheRealTerminalWritesWhereTheStateFolderSays) {
    DatabaseLog log(options());
    log.record(letter_race());
    log.record(session(30, {2024, 4, 30, 9, 0, 0, 0}));
    EXPECT_FALSE(log.failure());
    EXPECT_EQ(history(Program::quilldrift).sessions, 1);
    EXPECT_EQ(history(Program::keyhaven).sessions, 1);
}

// The two variables are passed in as values, so the test leaves the real environment alone. An
// absolute state folder wins over the home folder; an unset, empty or relative one falls back to
// .local/state under home, and with no home either there is no path at all.
TEST(DatabasePath, FollowsTheStateFolderOfTheBaseDirectoryRules) {
    const struct {
        const char* xdg_state_home;
        const char* home;
        std::optional<fs::path> expected;
    } cases[] = {
        {"/x/state", "/home/ann", "/x/state/typing-tutors/progress.db"},
        {nullptr, "/home/ann", "/home/ann/.local/state/typing-tutors/progress.db"},
        {"", "/home/ann", "/home/ann/.local/state/typing-tutors/progress.db"},
        {"relative/state", "/home/ann", "/home/ann/.local/state/typing-tutors/progress.db"},
        {nullptr, nullptr, std::nullopt},
        {nullptr, "", std::nullopt},
    };
    for (const auto& row : cases) {
        // A null pointer must be replaced before it reaches std::string, which cannot be built
        // from one.
        SCOPED_TRACE(std::string(row.xdg_state_home ? row.xdg_state_home : "(unset)") + ", " +
                     (row.home ? row.home : "(unset)"));
        EXPECT_EQ(database_path(row.xdg_state_home, row.home), row.expected);
    }
}

}  // namespace
}  // namespace progress
