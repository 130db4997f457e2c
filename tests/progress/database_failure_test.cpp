// A database that cannot be opened or written never disturbs the program:
// the record is counted as not saved, with one sentence of why, and a
// file that is not a progress database of this version is left exactly
// as it was.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <grp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>

#include "../support/special_files.h"
#include "progress/report/report.h"
#include "progress/store/database_log.h"
#include "progress_fixture.h"

namespace progress {
namespace {

using progress::RaceRecord;

constexpr uid_t nobody = 65534;

RaceRecord a_race() {
    RaceRecord race;
    race.time = {2024, 4, 30, 10, 0, 0, 0};
    race.score = 10;
    race.keys.came_up('f');
    race.keys.typed_right('f');
    return race;
}

// The reason the log gives for a record it could not keep; empty when it
// kept it.
std::string record_once(const StoreOptions& options) {
    DatabaseLog log(options);
    log.record(a_race());
    return log.failure() ? log.failure()->reason : "";
}

// Runs `work` as a user without root's right to write anywhere: as it is
// for a normal user, in a child process that gives up root otherwise.
// Nothing when root cannot become another user here.
std::optional<std::string> as_normal_user(const std::function<std::string()>& work) {
    if (::geteuid() != 0) {
        return work();
    }
    int pipe_ends[2];
    if (::pipe(pipe_ends) != 0) {
        return std::nullopt;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe_ends[0]);
        if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0) {
            ::_exit(77);
        }
        const std::string result = work();
        const bool written = ::write(pipe_ends[1], result.data(), result.size()) ==
                             static_cast<ssize_t>(result.size());
        ::_exit(written ? 0 : 1);
    }
    ::close(pipe_ends[1]);
    std::string result;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipe_ends[0], buffer, sizeof buffer)) > 0;) {
        result.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(pipe_ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    return result;
}

// Runs `work` in a child process and gives what it returned; nothing when
// it has not ended by the deadline, which only bounds how long a broken
// program is waited for (one that waits for ever in the open of a FIFO).
std::optional<std::string> within_deadline(const std::function<std::string()>& work) {
    int pipe_ends[2];
    if (::pipe(pipe_ends) != 0) {
        return std::nullopt;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe_ends[0]);
        const std::string result = work();
        const bool written = ::write(pipe_ends[1], result.data(), result.size()) ==
                             static_cast<ssize_t>(result.size());
        ::_exit(written ? 0 : 1);
    }
    ::close(pipe_ends[1]);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::string result;
    bool ended = false;
    for (pollfd end{pipe_ends[0], POLLIN, 0}; !ended;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || ::poll(&end, 1, static_cast<int>(left.count())) <= 0) {
            break;
        }
        char buffer[512];
        const ssize_t count = ::read(pipe_ends[0], buffer, sizeof buffer);
        ended = count <= 0;
        result.append(buffer, static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
    }
    if (!ended) {
        ::kill(child, SIGKILL);
    }
    ::close(pipe_ends[0]);
    ::waitpid(child, nullptr, 0);
    return ended ? std::optional(result) : std::nullopt;
}

// What the report says on its error stream, after its exit status.
std::string report_errors(const StoreOptions& options) {
    ReportSetting setting;
    setting.store = options;
    setting.now = {2024, 5, 1, 12, 0, 0, 0};
    std::FILE* out = std::tmpfile();
    std::FILE* errors = std::tmpfile();
    const int status =
        print_progress_report(Program::quilldrift, ReportFormat::text, setting, out, errors);
    std::string text(static_cast<std::size_t>(std::ftell(errors)), '\0');
    std::rewind(errors);
    text.resize(std::fread(text.data(), 1, text.size(), errors));
    std::fclose(out);
    std::fclose(errors);
    return std::to_string(status) + " " + text;
}

class DatabaseFailureTest : public ProgressFixture {
  public:
    void make_database() { ASSERT_EQ(record_once(options()), ""); }
    void read_only(const fs::path& path) const { fs::permissions(path, fs::perms(0555)); }
};

struct FailureCase {
    const char* name;
    std::function<void(DatabaseFailureTest&)> set_up;
    const char* reason;  // a part of the sentence the player reads
    bool needs_normal_user = false;
};

// A valid database whose table of tables is overwritten: damaged, not foreign.
void damage_database(DatabaseFailureTest& test) {
    test.make_database();
    std::string bytes = test.file_bytes();
    ASSERT_GT(bytes.size(), 200u);
    for (std::size_t i = 100; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>(0xA5);
    }
    test.put_file(bytes);
}

std::uint32_t big_endian(const std::string& bytes, std::size_t at, int length) {
    std::uint32_t value = 0;
    for (int i = 0; i < length; ++i) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

// A database whose practice sessions fill many pages, the leftmost of
// which is then damaged: its first session's row id is made larger than
// the next ones, which no reading of the rows notices. Neither a race's
// record (which writes no session) nor the game's report reads that page;
// only a check of the pages finds the damage.
void damage_one_page(DatabaseFailureTest& test) {
    test.make_database();
    std::size_t page = 0;
    {
        const auto connection = test.connect();
        connection->execute(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
            "INSERT INTO sessions SELECT i, printf('%0200d', i), 10, 1, 90, 20, 60 FROM n");
        page = static_cast<std::size_t>(
            connection->query_number("SELECT rootpage FROM sqlite_master WHERE name = 'sessions'")
                .value_or(0));
    }  // the last connection's end folds the log into the file
    std::string bytes = test.file_bytes();
    const std::size_t page_size = big_endian(bytes, 16, 2);
    constexpr char interior_page = 0x05, leaf_page = 0x0D;  // of a table with row ids
    // Down the first child of each interior page to the leftmost leaf.
    while (page > 1 && bytes[(page - 1) * page_size] == interior_page) {
        const std::size_t start = (page - 1) * page_size;
        page = big_endian(bytes, start + big_endian(bytes, start + 12, 2), 4);
    }
    ASSERT_GT(page, 1u);
    const std::size_t start = (page - 1) * page_size;
    ASSERT_EQ(bytes[start], leaf_page);
    // The first cell: its payload's length in two bytes (a varint), then
    // the row id 1 in one.
    const std::size_t row_id = start + big_endian(bytes, start + 8, 2) + 2;
    ASSERT_EQ(bytes[row_id], 1);
    bytes[row_id] = 0x7F;
    test.put_file(bytes);
}

const FailureCase failure_cases[] = {
    {"read-only state folder",
     [](DatabaseFailureTest& t) {
         fs::create_directories(t.state_home());
         t.read_only(t.state_home());
     },
     "cannot create the folder", true},
    {"read-only database in a read-only folder",
     [](DatabaseFailureTest& t) {
         t.make_database();
         fs::permissions(t.options().file, fs::perms(0444));
         t.read_only(t.options().file.parent_path());
         t.read_only(t.state_home());
     },
     "cannot be written", true},
    {"state folder is a file",
     [](DatabaseFailureTest& t) {
         fs::create_directories(t.folder());
         std::ofstream(t.state_home()) << "not a folder";
     },
     "Not a directory"},
    {"file that is no database",
     [](DatabaseFailureTest& t) { t.put_file(std::string(4096, 'x') + "scores of another game"); },
     "is damaged or not a database"},
    {"damaged database", damage_database, "is damaged or not a database"},
    {"database with one damaged page", damage_one_page, "progress.db is damaged ("},
    {"database of a newer version",
     [](DatabaseFailureTest& t) {
         t.make_database();
         t.connect()->execute("UPDATE schema_version SET version = 3");
     },
     "was written by a newer version of the typing tutors (schema version 3; this version "
     "knows 2)"},
    {"database of another program",
     [](DatabaseFailureTest& t) {
         t.put_file("");
         t.connect()->execute("CREATE TABLE scores (name TEXT, score INTEGER)");
     },
     "is not a progress database"},
    {"no SQLite library",
     [](DatabaseFailureTest& t) { t.options().library = "libsqlite3-missing.so.0"; },
     "the SQLite library libsqlite3-missing.so.0 cannot be loaded"},
    {"SQLite library without one of the functions",
     [](DatabaseFailureTest& t) { t.options().library = PARTIAL_SQLITE; },
     "cannot be used: it has no sqlite3_close_v2"},
};

enum class Outcome { checked, cannot_drop_root };

// Sets the case up afresh, records once and checks the sentence and the file.
Outcome check(DatabaseFailureTest& test, const FailureCase& row) {
    SCOPED_TRACE(row.name);
    test.TearDown();
    test.SetUp();
    row.set_up(test);
    const bool existed = fs::exists(test.options().file);
    const std::string before = test.file_bytes();
    const StoreOptions options = test.options();
    const std::optional<std::string> reason =
        row.needs_normal_user ? as_normal_user([&] { return record_once(options); })
                              : record_once(options);
    if (!reason) {
        return Outcome::cannot_drop_root;
    }
    EXPECT_NE(reason->find(row.reason), std::string::npos) << *reason;
    EXPECT_EQ(reason->find('\n'), std::string::npos) << "one line";
    EXPECT_EQ(fs::exists(test.options().file), existed);
    EXPECT_EQ(test.file_bytes(), before) << "the file is left exactly as it was";
    return Outcome::checked;
}

TEST_F(DatabaseFailureTest, EachFailureIsOneSentenceAndNeverAnException) {
    for (const FailureCase& row : failure_cases) {
        if (!row.needs_normal_user) {
            check(*this, row);
        }
    }
}

// Regression: a library that lacked one of the functions stayed loaded for
// the rest of the run, though nothing of it was ever called.
TEST_F(DatabaseFailureTest, ALibraryWithoutOneOfTheFunctionsIsUnloadedAgain) {
    options().library = PARTIAL_SQLITE;
    EXPECT_NE(record_once(options()), "");
    EXPECT_EQ(::dlopen(PARTIAL_SQLITE, RTLD_NOW | RTLD_NOLOAD), nullptr) << "still loaded";
}

// Root may write anywhere, so these cases run as user nobody when the
// tests run as root (as they do in CI).
TEST_F(DatabaseFailureTest, FoldersThatCannotBeWrittenFailAsForANormalUser) {
    for (const FailureCase& row : failure_cases) {
        if (row.needs_normal_user && check(*this, row) == Outcome::cannot_drop_root) {
            GTEST_SKIP() << "root cannot become user " << nobody
                         << " here, so a folder that cannot be written cannot be made";
        }
    }
}

TEST_F(DatabaseFailureTest, ADamagedDatabaseIsNeverReplacedNorJoinedByANewOne) {
    damage_database(*this);
    const std::string damaged = file_bytes();
    DatabaseLog log(options());
    log.record(a_race());
    log.record(a_race());
    ASSERT_TRUE(log.failure());
    EXPECT_EQ(log.failure()->unsaved_records, 2);
    EXPECT_NE(log.failure()->reason.find("no new one is started until it is moved away"),
              std::string::npos);
    EXPECT_EQ(file_bytes(), damaged);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(options().file.parent_path())) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"progress.db"});

    // Once it is moved away, the next run starts a new database.
    fs::rename(options().file, options().file.string() + ".damaged");
    EXPECT_EQ(record_once(options()), "");
}

// Regression: a damaged page that neither the write nor the report
// noticed was written around silently, and the damage grew.
TEST_F(DatabaseFailureTest, ADamagedPageIsFoundByTheRecordAndTheReportAndLeftAsItIs) {
    damage_one_page(*this);
    const std::string damaged = file_bytes();
    DatabaseLog log(options());
    log.record(a_race());
    ASSERT_TRUE(log.failure());
    EXPECT_EQ(log.failure()->reason.rfind(options().file.string() + " is damaged (", 0), 0u)
        << log.failure()->reason;
    const std::string report = report_errors(options());
    EXPECT_EQ(report.rfind("1 quilldrift: the progress report cannot be shown: " +
                               options().file.string() + " is damaged (",
                           0),
              0u)
        << report;
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1) << "one line";
    EXPECT_EQ(file_bytes(), damaged);
    EXPECT_EQ(connect()->query_number("SELECT count(*) FROM records"), 1) << "nothing written";
}

// Regression: SQLite opened a FIFO in the place of the database or one of
// the files beside it and waited there for ever.
TEST_F(DatabaseFailureTest, AFileOfTheDatabaseThatIsNoRegularFileIsRefusedWithoutWaiting) {
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        for (const test_support::SpecialFile& kind : test_support::special_files()) {
            SCOPED_TRACE(std::string("progress.db") + suffix + " is a " + kind.label);
            TearDown();
            SetUp();
            make_database();
            const fs::path path = options().file.string() + suffix;
            fs::remove(path);
            test_support::make_special_file(path, kind.kind);
            const StoreOptions options = this->options();
            const std::string refused = path.string() + " is not a regular file but ";

            const auto reason = within_deadline([&] { return record_once(options); });
            ASSERT_TRUE(reason) << "the record waited for ever";
            EXPECT_EQ(reason->rfind(refused, 0), 0u) << *reason;
            const auto report = within_deadline([&] { return report_errors(options); });
            ASSERT_TRUE(report) << "the report waited for ever";
            EXPECT_EQ(
                report->rfind("1 quilldrift: the progress report cannot be shown: " + refused, 0),
                0u)
                << *report;
            EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(path))) << "left as it is";
        }
    }
}

TEST_F(DatabaseFailureTest, ALockedDatabaseLosesTheRecordOnlyWhileTheLockIsHeld) {
    make_database();
    DatabaseLog log(options());
    {
        const auto other_program = connect();
        other_program->execute("BEGIN EXCLUSIVE");
        log.record(a_race());
        ASSERT_TRUE(log.failure());
        EXPECT_NE(log.failure()->reason.find("is locked by another program"), std::string::npos)
            << log.failure()->reason;
        other_program->execute("COMMIT");
    }
    log.record(a_race());
    EXPECT_EQ(log.failure()->unsaved_records, 1) << "the second record was kept";
    EXPECT_EQ(connect()->query_number("SELECT count(*) FROM records"), 2);
}

TEST_F(DatabaseFailureTest, AFileThatCannotGrowLosesTheRecordAndTheLogGoesOn) {
    make_database();
    // A file-size limit makes every write past it fail, as a full disk does.
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit small{512, before.rlim_max};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string reason = record_once(options());
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, old_handler);
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(record_once(options()), "") << "the next record, with room again, is kept";
}

TEST_F(DatabaseFailureTest, TheReportOfAnUnreadableDatabaseIsOneLineAndStatusOne) {
    put_file(std::string(4096, 'x'));
    ReportSetting setting;
    setting.store = options();
    std::FILE* out = std::tmpfile();
    std::FILE* errors = std::tmpfile();
    EXPECT_EQ(print_progress_report(Program::keyhaven, ReportFormat::text, setting, out, errors),
              1);
    std::rewind(errors);
    char line[1024] = {};
    ASSERT_NE(std::fgets(line, sizeof line, errors), nullptr);
    EXPECT_EQ(std::string(line).rfind("keyhaven: the progress report cannot be shown: ", 0), 0u)
        << line;
    EXPECT_EQ(std::fgetc(errors), EOF) << "one line only";
    EXPECT_EQ(std::ftell(out), 0) << "nothing on standard output";
    std::fclose(out);
    std::fclose(errors);
}

}  // namespace
}  // namespace progress
