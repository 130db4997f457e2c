// A database written by release 1.2.0 (schema version 1, no times to type)
// brought up to date by the first record a later program writes: in place,
// in one transaction, keeping every record; and read as it is, never
// changed, by the reports.
#include <gtest/gtest.h>

#include "progress/focus_keys.h"
#include "progress/store/history.h"
#include "progress/store/progress_store.h"
#include "progress/store/schema.h"
#include "progress_fixture.h"

namespace progress {
namespace {

using namespace std::chrono_literals;

constexpr console::LocalTime report_day{2026, 12, 22, 12, 0, 0, 0};

// Every row of the tables of version 1, in one text, for comparing a file
// before and after.
constexpr const char* version_1_rows = R"sql(
SELECT group_concat(row, '|') FROM (
  SELECT 'r' || id || program || time AS row FROM records
  UNION ALL SELECT 'q' || quote(record_id) || level || skill_level || race_kind || score ||
      quote(words_per_minute) || keystrokes || errors FROM races
  UNION ALL SELECT 's' || record_id || practice_file || keystrokes || errors || accuracy ||
      words_per_minute || typing_seconds FROM sessions
  UNION ALL SELECT 'c' || record_id || ',' || character || ',' || came_up || ',' || typed_right
      FROM characters
  UNION ALL SELECT 'w' || record_id || quote(expected) || typed || times FROM wrong_keys
  UNION ALL SELECT 'd' || program || day || character || ',' || came_up || ',' || typed_right
      FROM daily_characters
  UNION ALL SELECT 'x' || program || day || expected || typed || times FROM daily_wrong_keys
  ORDER BY row))sql";

class SchemaMigrationTest : public ProgressFixture {
  protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        fs::create_directories(options().file.parent_path());
        fs::copy_file(fs::path(SOURCE_DIR) / "tests/progress/fixtures/version_1.db",
                      options().file);
        fs::permissions(options().file, fs::perms::owner_read | fs::perms::owner_write);
        m_rows_before = rows();
    }

    std::string rows() const {
        const auto connection = connect();
        Statement query = connection->prepare(version_1_rows);
        return query.step() ? query.text(0) : "";
    }
    std::int64_t version() const {
        return connect()->query_number("SELECT version FROM schema_version").value_or(0);
    }
    const std::string& rows_before() const { return m_rows_before; }

    // A letter race on the fixture's last day, with times.
    static RaceRecord timed_race() {
        RaceRecord race;
        race.time = {2026, 12, 21, 19, 0, 0, 0};
        race.level = 3;
        race.keys.came_up('e');
        race.keys.typed_right('e');
        race.keys.time_to_type('e', 300ms);
        return race;
    }

  private:
    std::string m_rows_before;
};

TEST_F(SchemaMigrationTest, TheFixtureIsOfVersionOneWithItsThreeRecords) {
    EXPECT_EQ(version(), 1);
    EXPECT_EQ(connect()->query_number("SELECT count(*) FROM records"), 3);
    EXPECT_NE(rows_before().find("keyhaven.fil"), std::string::npos);
}

TEST_F(SchemaMigrationTest, TheFirstRecordBringsTheDatabaseUpToDateKeepingEveryRecord) {
    write_record(options(), timed_race());
    EXPECT_EQ(version(), schema_version);
    EXPECT_EQ(connect()->query_number("SELECT count(*) FROM schema_version"), 1);
    EXPECT_EQ(connect()->query_number("SELECT count(*) FROM records"), 4);
    // The old records' rows are all there as they were; the new record's
    // own rows come on top, and its day's sums grow by its counts.
    const auto connection = connect();
    EXPECT_EQ(connection->query_number("SELECT sum(timed) FROM characters WHERE record_id <= 3"),
              0);
    EXPECT_EQ(connection->query_number("SELECT time_ms FROM characters WHERE record_id = 4"), 300);
    EXPECT_EQ(connection->query_number(
                  "SELECT came_up || timed || time_ms FROM daily_characters WHERE "
                  "program = 'quilldrift' AND day = '2026-12-21' AND character = 101"),
              11300);
    connection->execute("DELETE FROM characters WHERE record_id = 4");
    connection->execute("DELETE FROM races WHERE record_id = 4");
    connection->execute("DELETE FROM records WHERE id = 4");
    connection->execute(
        "DELETE FROM daily_characters WHERE day = '2026-12-21' AND "
        "program = 'quilldrift'");
    EXPECT_EQ(rows(), rows_before());
}

// Records of version 1 keep no layout: they were typed on the US layout.
TEST_F(SchemaMigrationTest, TheOldRecordsAreOfTheUsLayoutAndTheNewOnesKeepTheirs) {
    for (const Program program : {Program::quilldrift, Program::keyhaven}) {
        for (const ChartSession& record : load_history(options(), program, report_day).latest) {
            EXPECT_EQ(record.layout, keyboard::Layout::us) << record.time;
        }
    }
    RaceRecord race = timed_race();
    race.layout = keyboard::Layout::dvorak;
    write_record(options(), race);
    EXPECT_EQ(connect()->query_number("SELECT count(*) FROM records WHERE layout IS NULL"), 3);
    const History races = load_history(options(), Program::quilldrift, report_day);
    ASSERT_EQ(races.latest.size(), 3u);
    EXPECT_EQ(races.latest[0].layout, keyboard::Layout::us);
    EXPECT_EQ(races.latest[1].layout, keyboard::Layout::us);
    EXPECT_EQ(races.latest[2].layout, keyboard::Layout::dvorak);
    EXPECT_EQ(load_history(options(), Program::keyhaven, report_day).latest.at(0).layout,
              keyboard::Layout::us);
}

TEST_F(SchemaMigrationTest, TheReportsReadTheOldDatabaseAsItIsWithoutTimes) {
    const std::string bytes = file_bytes();
    const History keyhaven = load_history(options(), Program::keyhaven, report_day);
    EXPECT_EQ(keyhaven.sessions, 1);
    EXPECT_EQ(keyhaven.characters['a'].came_up, 3);
    EXPECT_EQ(keyhaven.characters['e'].typed_wrong, 1);
    EXPECT_EQ(keyhaven.characters['a'].timed, 0);
    const History quilldrift = load_history(options(), Program::quilldrift, report_day);
    EXPECT_EQ(quilldrift.sessions, 2);
    EXPECT_EQ(quilldrift.characters['e'].came_up, 6);

    const std::vector<DayCharacterKeys> days = load_daily_keys(options(), report_day);
    ASSERT_FALSE(days.empty());
    EXPECT_EQ(days.front().day, "2026-12-21");
    EXPECT_EQ(days.back().day, "2026-12-20");
    EXPECT_EQ(file_bytes(), bytes) << "a reader changed the file";
    EXPECT_EQ(version(), 1);
}

// A later change fails (a column of that name is there already): those
// before it are taken back with it, and the file stays a database of
// version 1.
TEST_F(SchemaMigrationTest, AMigrationThatFailsHalfWayLeavesTheOldDatabaseAsItWas) {
    connect()->execute("ALTER TABLE daily_characters ADD COLUMN timed INTEGER");
    EXPECT_THROW(write_record(options(), timed_race()), StoreError);
    EXPECT_EQ(version(), 1);
    EXPECT_EQ(connect()->query_number(
                  "SELECT count(*) FROM pragma_table_info('characters') WHERE name = 'timed'"),
              0);
    EXPECT_EQ(rows(), rows_before());
}

}  // namespace
}  // namespace progress
