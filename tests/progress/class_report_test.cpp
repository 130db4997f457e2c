// The teacher's report of a class folder: a row for each student's file the
// reader may read, with the week's and all sessions and minutes, speeds,
// accuracy, the game's highest level, the streak and the focus keys' place,
// the medians at the foot, and one count of the files that could not be
// read; the week, the streak and the median on their boundaries; hostile
// students' files kept within their bounds; the text and JSON of a fixed
// class against golden files.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "../support/special_files.h"
#include "progress/report/class_json.h"
#include "progress/report/class_report.h"
#include "progress/report/class_report_model.h"
#include "progress/report/class_text.h"
#include "progress/report/median.h"
#include "progress/store/class_copy.h"
#include "progress/store/class_history.h"
#include "progress/store/stored_figures.h"
#include "progress_fixture.h"
#include "report_checks.h"

namespace progress {
namespace {

// A Wednesday: its week began on Monday 2024-04-29.
constexpr LocalTime today{2024, 5, 1, 12, 0, 0, 0};

LocalTime at(int month, int day, int hour = 10) {
    return {2024, month, day, hour, 0, 0, 0};
}

// A word race of `keys` keys, `wrong` of them wrong.
RaceRecord word_race(LocalTime time, int level, float score, float speed, int keys, int wrong) {
    RaceRecord race;
    race.time = time;
    race.level = level;
    race.race_kind = RaceKind::words;
    race.score = score;
    race.words_per_minute = speed;
    for (int i = 0; i < keys - wrong; ++i) {
        race.keys.came_up('f');
        race.keys.typed_right('f');
    }
    for (int i = 0; i < wrong; ++i) {
        race.keys.came_up('j');
        race.keys.typed_wrong('j', 'k');
    }
    return race;
}

RaceRecord letter_race(LocalTime time, int level, float score) {
    RaceRecord race = word_race(time, level, score, 0, 10, 0);
    race.race_kind = RaceKind::letters;
    race.words_per_minute.reset();
    return race;
}

// A practice session whose keys are those of "fjdk sl" in turn, each typed
// right in 200 ms (l in 450); the `wrong` first keys are s typed as a.
SessionRecord session(LocalTime time, float speed, int keys, int wrong, int seconds) {
    SessionRecord s;
    s.time = time;
    s.practice_file = "keyhaven.fil";
    s.keystrokes = keys;
    s.errors = wrong;
    for (int i = 0; i < keys; ++i) {
        const unsigned char expected = i < wrong ? 's' : "fjdk sl"[i % 7];
        s.keys.came_up(expected);
        if (i < wrong) {
            s.keys.typed_wrong(expected, 'a');
        } else {
            s.keys.typed_right(expected);
            s.keys.time_to_type(expected, std::chrono::milliseconds(expected == 'l' ? 450 : 200));
        }
    }
    s.accuracy = 100.0f * static_cast<float>(keys - wrong) / static_cast<float>(keys);
    s.words_per_minute = speed;
    s.typing_seconds = seconds;
    return s;
}

class ClassReportTest : public ProgressFixture {
  public:
    void SetUp() override {
        ProgressFixture::SetUp();
        fs::create_directory(class_folder());
        fs::permissions(class_folder(), fs::perms(0755));
    }
    fs::path class_folder() const { return folder() / "class"; }
    StoreOptions student(const std::string& login) const {
        StoreOptions options;
        options.file = class_copy_path(class_folder(), login);
        options.kind = StoreKind::class_copy;
        return options;
    }
    template <typename Record>
    void add(const std::string& login, const Record& record) const {
        write_record(student(login), record);
    }
    // Two students of a fixed class: ann plays and practises, bob only
    // practises.
    void fill_class() const {
        add("ann", letter_race(at(4, 22), 5, 80));  // last week
        add("ann", word_race(at(4, 29), 5, 120, 24, 50, 2));
        add("ann", word_race(at(4, 30), 3, 260, 31, 50, 0));
        add("ann", session(at(5, 1, 9), 28.5f, 100, 4, 150));
        add("bob", session(at(4, 10), 12, 200, 20, 300));
        add("bob", session(at(4, 30), 18.25f, 100, 10, 120));
    }
    ClassHistory history() const { return load_class_history(class_folder(), options(), today); }
    ClassReport report() const { return build_class_report(history(), today); }
};

TEST(ClassWeek, BeginsOnTheMondayOfTheWeek) {
    const struct {
        LocalTime now;
        const char* start;
    } cases[] = {
        {{2024, 4, 29, 0, 0, 0, 0}, "2024-04-29T00:00:00"},    // a Monday
        {{2024, 5, 1, 12, 0, 0, 0}, "2024-04-29T00:00:00"},    // a Wednesday
        {{2024, 5, 5, 23, 59, 59, 0}, "2024-04-29T00:00:00"},  // a Sunday
        {{2024, 3, 3, 8, 0, 0, 0}, "2024-02-26T00:00:00"},     // across 29 February
        {{2025, 1, 2, 8, 0, 0, 0}, "2024-12-30T00:00:00"},     // across the year
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        EXPECT_EQ(week_start(c.now), c.start);
    }
}

TEST(ClassStreak, CountsTheDaysInARowUpToTodayOrYesterday) {
    const struct {
        const char* name;
        std::vector<std::string> days;  // latest first
        std::int64_t streak;
    } cases[] = {
        {"nothing", {}, 0},
        {"today alone", {"2024-05-01"}, 1},
        {"yesterday alone: today may still come", {"2024-04-30"}, 1},
        {"the day before yesterday: broken", {"2024-04-29"}, 0},
        {"three days up to today", {"2024-05-01", "2024-04-30", "2024-04-29", "2024-04-20"}, 3},
        {"a gap", {"2024-05-01", "2024-04-29", "2024-04-28"}, 1},
        {"across the month, up to yesterday", {"2024-04-30", "2024-04-29"}, 2},
        {"a day to come (a clock set wrong) is passed over", {"2024-05-09", "2024-05-01"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(days_in_a_row(c.days, "2024-05-01"), c.streak);  // today
    }
}

TEST(ClassMedian, TheMiddleValueOrTheMeanOfTheTwoMiddleOnes) {
    EXPECT_EQ(median_of<double>({}), std::nullopt);
    EXPECT_EQ(median_of<double>({7}), 7);
    EXPECT_EQ(median_of<double>({9, 1, 5}), 5);
    EXPECT_EQ(median_of<double>({10, 1, 4, 8}), 6);
}

TEST_F(ClassReportTest, EachRowSumsUpTheStudentsRecordsOfBothPrograms) {
    fill_class();
    const ClassReport class_report = report();
    ASSERT_EQ(class_report.rows.size(), 2u);
    const StudentRow& ann = class_report.rows[0];
    EXPECT_EQ(ann.login, "ann");
    EXPECT_EQ(ann.sessions_this_week, 3);
    EXPECT_EQ(ann.minutes_this_week, 3.5);  // two races and 150 s
    EXPECT_EQ(ann.sessions, 4);
    EXPECT_EQ(ann.minutes, 4);
    EXPECT_EQ(ann.latest_words_per_minute, 28.5f);  // the session, after the races
    EXPECT_EQ(ann.best_words_per_minute, 31);
    ASSERT_TRUE(ann.accuracy);
    EXPECT_DOUBLE_EQ(*ann.accuracy, 100.0 * (210 - 6) / 210);
    // The highest level, and its best score, not the best of all levels.
    EXPECT_EQ(ann.highest_level, 5);
    EXPECT_EQ(ann.best_score, 120);
    EXPECT_EQ(ann.streak_days, 3);
    EXPECT_EQ(ann.focus_keys, std::nullopt) << "too few of her keys are timed";
    const StudentRow& bob = class_report.rows[1];
    EXPECT_EQ(bob.login, "bob");
    EXPECT_EQ(bob.sessions_this_week, 1);
    EXPECT_EQ(bob.minutes, 7);
    EXPECT_EQ(bob.highest_level, std::nullopt);
    EXPECT_EQ(bob.best_score, std::nullopt);
    EXPECT_EQ(bob.latest_words_per_minute, 18.25f);
    EXPECT_EQ(bob.streak_days, 1);
    EXPECT_EQ(bob.focus_keys, "sl") << "s mistyped, l slow";
    EXPECT_EQ(class_report.medians.sessions, 3);
    EXPECT_EQ(class_report.medians.minutes_this_week, 2.75);
    EXPECT_EQ(class_report.medians.highest_level, 5);
    EXPECT_EQ(class_report.unreadable_files, 0);
}

TEST_F(ClassReportTest, TextAndJsonOfAFixedClass) {
    fill_class();
    add("carol-with-a-long-login", session(at(4, 2), 40, 10, 0, 30));
    const ClassReport class_report = report();
    const TextStyle plain{Colouring::none, console::Charset::utf8};
    const std::string text = render_class_text(class_report, plain);
    const std::string folder_name = class_folder().string();
    std::string shown = text;
    shown.replace(shown.find(folder_name), folder_name.size(), "DIR");
    expect_golden("class.txt", shown);
    std::string json = render_class_json(class_report);
    json.replace(json.find(folder_name), folder_name.size(), "DIR");
    expect_golden("class.json", json);
}

// Every file whose name ends in .db is a student's; those that cannot be
// read (another user's without leave, a FIFO, a link, a damaged file, a
// view in the place of a table) are counted in one line, nothing else.
// The reader runs as a normal user, so that the file without leave is
// one for root's tests too.
TEST_F(ClassReportTest, FilesThatCannotBeReadAreCountedInOneLine) {
    fill_class();
    add("private", session(at(4, 30), 20, 10, 0, 60));
    fs::permissions(student("private").file, fs::perms::none);
    write_record(student("viewer"), session(at(4, 30), 20, 10, 0, 60));
    {
        Connection connection(sqlite(), student("viewer").file, OpenMode::read_write,
                              std::chrono::milliseconds(0));
        connection.execute(
            "ALTER TABLE sessions RENAME TO kept; CREATE VIEW sessions AS "
            "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n) SELECT * FROM n");
    }
    test_support::make_special_file(class_folder() / "fifo.db", test_support::FileKind::fifo);
    fs::create_symlink(student("ann").file, class_folder() / "linked.db");
    std::ofstream(class_folder() / "damaged.db") << std::string(4096, 'x');
    // Not students' files at all.
    std::ofstream(class_folder() / "SCORE.DTA") << "table";
    std::ofstream(class_folder() / ".hidden.db") << "hidden";
    std::ofstream(class_folder() / "ann.db-journal") << "";
    std::ofstream(class_folder() / ".db") << "";
    for (const auto& entry : fs::directory_iterator(class_folder())) {
        if (entry.path().filename() != "private.db" && !entry.is_symlink()) {
            fs::permissions(entry.path(), fs::perms(0644), fs::perm_options::add);
        }
    }
    const std::string result = test_support::as_normal_user([this] {
        const ClassReport seen = report();
        std::string logins;
        for (const StudentRow& row : seen.rows) {
            logins += row.login + " ";
        }
        return logins + "| " + std::to_string(seen.unreadable_files) + " | " +
               render_class_text(seen, {Colouring::none, console::Charset::utf8});
    });
    EXPECT_EQ(result.substr(0, result.find(" | ", result.find('|') + 1)), "ann bob | 5") << result;
    EXPECT_NE(result.find("\n5 students' files could not be read\n"), std::string::npos) << result;
    fs::permissions(student("private").file, fs::perms::owner_all);
}

// The files are read a few at once: the rows still come in the folder's
// order, and a file that cannot be read among them is counted once.
TEST_F(ClassReportTest, ManyFilesReadAtOnceKeepTheFoldersOrder) {
    fill_class();
    std::string expected = "ann bob ";
    for (int number = 10; number < 40; ++number) {
        const std::string login = "s" + std::to_string(number);
        fs::copy_file(student("ann").file, class_folder() / (login + ".db"));
        expected += login + " ";
    }
    std::ofstream(class_folder() / "s25x.db") << std::string(4096, 'x');
    const ClassReport seen = report();
    std::string logins;
    for (const StudentRow& row : seen.rows) {
        logins += row.login + " ";
    }
    EXPECT_EQ(logins, expected);
    EXPECT_EQ(seen.unreadable_files, 1);
}

// The focus keys are read from the days' sums, which a student's file may
// hold as a view of its own that never ends: such a file is one that
// cannot be read.
TEST_F(ClassReportTest, AViewInThePlaceOfTheDaysKeysIsAFileThatCannotBeRead) {
    fill_class();
    {
        Connection connection(sqlite(), student("bob").file, OpenMode::read_write,
                              std::chrono::milliseconds(0));
        connection.execute(
            "ALTER TABLE daily_characters RENAME TO kept; CREATE VIEW daily_characters AS "
            "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n) "
            "SELECT 'keyhaven' AS program, '2024-05-01' AS day, 101 AS character, x AS came_up, "
            "x AS typed_right, x AS timed, x AS time_ms FROM n");
    }
    const ClassReport class_report = report();
    ASSERT_EQ(class_report.rows.size(), 1u);
    EXPECT_EQ(class_report.rows[0].login, "ann");
    EXPECT_EQ(class_report.unreadable_files, 1);
}

// The focus keys one by one, the space bar by a sign of its own.
TEST(ClassText, TheFocusKeysStandApartWithASignForTheSpaceBar) {
    ClassReport report;
    report.folder = "DIR";
    report.week_start = "2024-04-29T00:00:00";
    StudentRow row;
    row.login = "ann";
    row.focus_keys = " e\xc3\xa9;";
    report.rows = {row};
    const struct {
        console::Charset charset;
        const char* keys;
    } cases[] = {
        {console::Charset::utf8, " \u2423 e \xc3\xa9 ;"},
        {console::Charset::ascii, " sp e ? ;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        const std::string text = render_class_text(report, {Colouring::none, c.charset});
        EXPECT_NE(text.find(std::string("     -") + c.keys + " "), std::string::npos) << text;
    }
}

// A student's file is the student's to fill with anything: figures past
// their range, counts below zero or near 2^63, text for numbers, levels the
// game lacks, times in no stored form, and a login of control characters
// and broken bytes. Each figure is read within its bounds or passed over,
// and neither form of the report carries a control byte.
TEST_F(ClassReportTest, AHostileStudentsFileIsReadWithinItsBounds) {
    const std::string login = "\x1b]2;owned\a\xff";
    add(login, session(at(4, 30), 20, 10, 0, 60));
    {
        Connection connection(sqlite(), student(login).file, OpenMode::read_write,
                              std::chrono::milliseconds(0));
        connection.execute(R"sql(
PRAGMA ignore_check_constraints = ON;
INSERT INTO records (id, program, time) VALUES
    (101, 'keyhaven', '2024-04-30T09:00:00'), (102, 'keyhaven', '2024-04-30T09:10:00'),
    (103, 'keyhaven', '2024-04-30T09:20:00'), (104, 'keyhaven', CAST(X'C29B32' AS TEXT)),
    (201, 'quilldrift', '2024-04-30T10:00:00'), (202, 'quilldrift', '2024-04-30T10:10:00'),
    (203, 'quilldrift', '2024-04-30T10:20:00');
INSERT INTO sessions (record_id, practice_file, keystrokes, errors, accuracy,
                      words_per_minute, typing_seconds) VALUES
    (101, 'a', 9223372036854775807, 9223372036854775807, 1e300, 1e300, 9223372036854775807),
    (102, 'b', -5, 5, 50, -20, -60),
    (103, 'c', 'many', 1, 90, 'fast', 60),
    (104, 'd', 10, 1, 90, 20, 60);
INSERT INTO races (record_id, level, skill_level, race_kind, score, words_per_minute,
                   keystrokes, errors) VALUES
    (201, 99999, 'beginning', 'letters', 10, NULL, 10, 1),
    (202, 16, 'advanced', 'words', 1e300, 9e999, 20, 25),
    (203, 'x', 'beginning', 'letters', 10, NULL, 10, 1);
INSERT INTO daily_characters (program, day, character, came_up, typed_right, timed, time_ms)
VALUES
    ('keyhaven', '2024-04-29', 27, 40, 0, 40, 8000),
    ('keyhaven', '2024-04-29', 155, 40, 40, 40, 40000),
    ('keyhaven', '2024-04-29', 300, 40, 0, 40, 8000),
    ('keyhaven', '2024-04-29', 101, 9e18, -9e18, 9223372036854775807, 0),
    ('quilldrift', '2024-04-29', 101, 'many', 1, 1, 1),
    ('keyhaven', '2024-04-29', 102, 40, 40, 40, 1e300),
    ('keyhaven', '2024-04-29', 103, 40, 40, 40, 8000);
INSERT INTO daily_wrong_keys (program, day, expected, typed, times) VALUES
    ('keyhaven', '2024-04-29', 102, 27, 9e18), ('keyhaven', '2024-04-29', 27, 102, -1);
)sql");
    }
    const ClassReport class_report = report();
    ASSERT_EQ(class_report.rows.size(), 1u);
    const StudentRow& row = class_report.rows[0];
    // All but the session of a count in words and the one of a time in no
    // stored form; a race of a level the game lacks is a race all the same.
    EXPECT_EQ(row.sessions, 6);
    EXPECT_EQ(row.best_words_per_minute, highest_words_per_minute);
    EXPECT_EQ(row.highest_level, 16);
    EXPECT_EQ(row.best_score, highest_score);
    // Of the keys' sums: f is always wrong, CP437's 155 (¢) takes five times
    // as long as g; ESC is no key, 300 no character, and times that no key
    // took (e's, f's) are no times.
    EXPECT_EQ(row.focus_keys, "f\u00a2");
    ASSERT_TRUE(row.accuracy);
    EXPECT_GE(*row.accuracy, 0);
    EXPECT_LE(*row.accuracy, 100);
    const std::string text = render_class_text(class_report, {});
    EXPECT_EQ(unclean_part(text), "");
    EXPECT_NE(text.find("\n?]2;owned??"), std::string::npos) << text;
    const std::string json = render_class_json(class_report);
    EXPECT_EQ(unclean_part(json), "");
    EXPECT_NE(json.find(R"("login": "\u001b]2;owned\u0007\ufffd")"), std::string::npos) << json;
    EXPECT_EQ(json.find("inf"), std::string::npos);
}

// The student's report is the student's own --progress, read from the
// class folder; a login without a file there is told.
TEST_F(ClassReportTest, TheReportOfOneStudentIsTheStudentsOwn) {
    fill_class();
    ReportSetting setting;
    setting.store = student("ann");
    setting.now = today;
    std::FILE* own = std::tmpfile();
    ASSERT_EQ(print_progress_report(Program::quilldrift, ReportFormat::json, setting, own, stderr),
              0);
    std::FILE* out = std::tmpfile();
    ASSERT_EQ(print_student_report(Program::quilldrift, ReportFormat::json, class_folder(), "ann",
                                   setting, out, stderr),
              0);
    const auto contents = [](std::FILE* file) {
        std::string text(static_cast<std::size_t>(std::ftell(file)), '\0');
        std::rewind(file);
        text.resize(std::fread(text.data(), 1, text.size(), file));
        std::fclose(file);
        return text;
    };
    EXPECT_EQ(contents(out), contents(own));
    std::FILE* errors = std::tmpfile();
    EXPECT_EQ(print_student_report(Program::keyhaven, ReportFormat::text, class_folder(), "nobody",
                                   setting, std::tmpfile(), errors),
              1);
    const std::string told = contents(errors);
    EXPECT_EQ(told, "keyhaven: the progress report cannot be shown: " +
                        student("nobody").file.string() + ": No such file or directory\n");
}

TEST_F(ClassReportTest, AFolderThatCannotBeListedIsOneLineAndStatusOne) {
    ReportSetting setting;
    setting.now = today;
    std::FILE* errors = std::tmpfile();
    EXPECT_EQ(print_class_report(Program::quilldrift, ReportFormat::text, folder() / "none",
                                 setting, std::tmpfile(), errors),
              1);
    std::string text(512, '\0');
    std::rewind(errors);
    text.resize(std::fread(text.data(), 1, text.size(), errors));
    EXPECT_EQ(text, "quilldrift: the class report cannot be shown: cannot read the class folder " +
                        (folder() / "none").string() + ": No such file or directory\n");
}

}  // namespace
}  // namespace progress
