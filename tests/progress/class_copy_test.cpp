// The student's copy of the records in a class folder: made beside the own
// database with the same tables, mode 0640 and no folder made; written only
// when it and its journal are regular files of the student's; and the
// journal of each database chosen by the file system that holds it.
#include "progress/store/class_copy.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "../support/special_files.h"
#include "progress/class_copy_log.h"
#include "progress/store/database_log.h"
#include "progress/store/file_system.h"
#include "progress/store/history.h"
#include "progress_fixture.h"

namespace progress {
namespace {

RaceRecord a_race() {
    RaceRecord race;
    race.time = {2024, 4, 30, 10, 0, 0, 0};
    race.level = 2;
    race.score = 12;
    race.keys.came_up('f');
    race.keys.typed_right('f');
    return race;
}

SessionRecord a_session() {
    SessionRecord session;
    session.time = {2024, 4, 30, 11, 0, 0, 0};
    session.practice_file = "keyhaven.fil";
    session.keystrokes = 1;
    session.accuracy = 100;
    session.words_per_minute = 20;
    session.typing_seconds = 60;
    session.keys.came_up('j');
    session.keys.typed_right('j');
    return session;
}

FileSystemKind on_network(const fs::path&) {
    return FileSystemKind::network;
}

FileSystemKind on_this_machine(const fs::path&) {
    return FileSystemKind::local;
}

std::string text_of(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The reason the log gives for the one record it was given; empty when it
// kept it.
std::string record_reason(const StoreOptions& options) {
    DatabaseLog log(options);
    log.record(a_race());
    return log.failure() ? log.failure()->reason : "";
}

// The umask of a test, and the process's own back at its end.
class Umask {
  public:
    explicit Umask(mode_t mask) : m_before(::umask(mask)) {}
    ~Umask() { ::umask(m_before); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

  private:
    mode_t m_before;
};

class ClassCopyTest : public ProgressFixture {
  public:
    void SetUp() override {
        ProgressFixture::SetUp();
        fs::create_directory(class_folder());
        std::string why;
        const auto options = class_copy_options(class_folder(), why);
        ASSERT_TRUE(options) << why;
        m_class = *options;
    }
    fs::path class_folder() const { return folder() / "class"; }
    const StoreOptions& class_options() const { return m_class; }
    std::string journal_mode(const fs::path& file) const {
        Connection connection(sqlite(), file, OpenMode::read_only, std::chrono::milliseconds(0));
        Statement mode = connection.prepare("PRAGMA journal_mode");
        return mode.step() ? mode.text(0) : "";
    }
    std::string tables(const fs::path& file) const {
        Connection connection(sqlite(), file, OpenMode::read_only, std::chrono::milliseconds(0));
        Statement query = connection.prepare("SELECT name, sql FROM sqlite_master ORDER BY name");
        std::string all;
        while (query.step()) {
            all += query.text(0) + ": " + query.text(1) + "\n";
        }
        return all;
    }

  private:
    StoreOptions m_class;
};

TEST(FileSystemKind, NetworksAndUserSpaceServersByTheirTypeNumber) {
    const struct {
        const char* name;
        long magic;
        FileSystemKind kind;
    } cases[] = {
        {"NFS", 0x6969, FileSystemKind::network},
        {"SMB", 0x517B, FileSystemKind::network},
        {"CIFS", 0xFF534D42, FileSystemKind::network},
        {"CIFS, as a negative word", static_cast<long>(static_cast<int>(0xFF534D42)),
         FileSystemKind::network},
        {"SMB2", 0xFE534D42, FileSystemKind::network},
        {"FUSE (sshfs, and the like)", 0x65735546, FileSystemKind::network},
        {"ext4", 0xEF53, FileSystemKind::local},
        {"tmpfs", 0x01021994, FileSystemKind::local},
        {"btrfs", 0x9123683E, FileSystemKind::local},
        {"xfs", 0x58465342, FileSystemKind::local},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(file_system_kind(c.magic), c.kind);
    }
    EXPECT_EQ(file_system_of("/proc/self"), FileSystemKind::local);
}

// The write-ahead log only for the player's own database on this machine;
// a database moved to a network's file system leaves it at its next write.
TEST_F(ClassCopyTest, JournalFollowsTheFileSystemAndWhoseFileItIs) {
    const struct {
        const char* name;
        StoreKind kind;
        FileSystemProbe first;
        FileSystemProbe then;
        const char* mode;
    } cases[] = {
        {"own database, local", StoreKind::own_database, on_this_machine, on_this_machine, "wal"},
        {"own database, network", StoreKind::own_database, on_network, on_network, "delete"},
        {"own database, moved to a network", StoreKind::own_database, on_this_machine, on_network,
         "delete"},
        {"class copy, local", StoreKind::class_copy, on_this_machine, on_this_machine, "delete"},
        {"class copy, network", StoreKind::class_copy, on_network, on_network, "delete"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StoreOptions options = c.kind == StoreKind::class_copy ? class_options() : this->options();
        fs::remove(options.file);
        options.file_system = c.first;
        write_record(options, a_race());
        options.file_system = c.then;
        write_record(options, a_race());
        EXPECT_EQ(journal_mode(options.file), c.mode);
        EXPECT_EQ(load_history(options, Program::quilldrift, {2024, 5, 1, 12, 0, 0, 0}).sessions,
                  2);
        fs::remove(options.file);
    }
}

TEST_F(ClassCopyTest, TheCopyIsTheStudentsFileWithTheTablesOfTheOwnDatabase) {
    const Umask mask(022);
    DatabaseLog own(options());
    DatabaseLog copy(class_options());
    ClassCopyLog log(own, copy);
    log.record(a_race());
    log.record(a_session());
    EXPECT_FALSE(log.failure());
    EXPECT_FALSE(copy.failure());
    const struct passwd* entry = ::getpwuid(::getuid());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(class_options().file, class_folder() / (std::string(entry->pw_name) + ".db"));
    struct stat status {};
    ASSERT_EQ(::stat(class_options().file.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(status.st_uid, ::geteuid());
    EXPECT_EQ(tables(class_options().file), tables(options().file));
    const LocalTime day{2024, 5, 1, 12, 0, 0, 0};
    EXPECT_EQ(load_history(class_options(), Program::quilldrift, day).sessions, 1);
    EXPECT_EQ(load_history(class_options(), Program::keyhaven, day).sessions, 1);
    // Nothing but the copy itself: its journal went with its transaction.
    EXPECT_EQ(std::distance(fs::directory_iterator(class_folder()), fs::directory_iterator()), 1);
}

// The copy keeps what the own database keeps, the layout of each record too.
TEST_F(ClassCopyTest, TheCopyNotesTheLayoutOfEachRecord) {
    DatabaseLog own(options());
    DatabaseLog copy(class_options());
    ClassCopyLog log(own, copy);
    RaceRecord race = a_race();
    race.layout = keyboard::Layout::workman;
    SessionRecord session = a_session();
    session.layout = keyboard::Layout::fr;
    log.record(race);
    log.record(session);
    ASSERT_FALSE(log.failure());
    const LocalTime day{2024, 5, 1, 12, 0, 0, 0};
    const StoreOptions& own_file = options();
    for (const StoreOptions* file : {&own_file, &class_options()}) {
        SCOPED_TRACE(file->file.string());
        const History races = load_history(*file, Program::quilldrift, day);
        const History sessions = load_history(*file, Program::keyhaven, day);
        ASSERT_EQ(races.latest.size(), 1u);
        ASSERT_EQ(sessions.latest.size(), 1u);
        EXPECT_EQ(races.latest[0].layout, keyboard::Layout::workman);
        EXPECT_EQ(sessions.latest[0].layout, keyboard::Layout::fr);
    }
}

// The login is the password database's, whatever the environment says.
TEST_F(ClassCopyTest, TheLoginIsThePasswordDatabasesNotTheEnvironments) {
    const char* before = std::getenv("USER");
    const std::string saved = before ? before : "";
    ::setenv("USER", "someone-else", 1);
    ::setenv("LOGNAME", "someone-else", 1);
    const std::optional<std::string> login = login_of_this_user();
    before ? ::setenv("USER", saved.c_str(), 1) : ::unsetenv("USER");
    ::unsetenv("LOGNAME");
    ASSERT_TRUE(login);
    EXPECT_EQ(*login, ::getpwuid(::getuid())->pw_name);
    EXPECT_NE(*login, "someone-else");
}

// The umask still narrows the mode where the folder has no default ACL: the
// programs never widen what the student or the folder chose.
TEST_F(ClassCopyTest, TheCopyIsNeverMadeWiderThanTheUmaskLets) {
    const Umask mask(077);
    EXPECT_EQ(record_reason(class_options()), "");
    EXPECT_EQ(fs::status(class_options().file).permissions(), fs::perms(0600));
}

// Regression guard: the class folder is never made, nor any folder in it.
TEST_F(ClassCopyTest, AMissingClassFolderIsToldAndNeverMade) {
    StoreOptions options = class_options();
    options.file = folder() / "no-such-class" / options.file.filename();
    const std::string reason = record_reason(options);
    EXPECT_NE(reason.find("cannot create " + options.file.string() + ": No such file or directory"),
              std::string::npos)
        << reason;
    EXPECT_FALSE(fs::exists(options.file.parent_path()));
}

// What may stand under the copy's name or its journal's, and is never
// written: the student's file elsewhere behind a link stays as it was.
TEST_F(ClassCopyTest, ALinkOrAnythingButARegularFileIsNeverWritten) {
    const fs::path mine = folder() / "budget.csv";
    const struct {
        const char* name;
        std::string suffix;
        test_support::FileKind kind;
        bool link_to_mine;
        const char* reason;
    } cases[] = {
        {"a link to a file of the student's", "", test_support::FileKind::fifo, true,
         "is not a regular file but a symbolic link"},
        {"a FIFO", "", test_support::FileKind::fifo, false, "is not a regular file but a FIFO"},
        {"a folder", "", test_support::FileKind::folder, false,
         "is not a regular file but a folder"},
        {"a journal linked to a file of the student's", "-journal", test_support::FileKind::fifo,
         true, "-journal is not a regular file but a symbolic link"},
        {"a FIFO as the journal", "-journal", test_support::FileKind::fifo, false,
         "-journal is not a regular file but a FIFO"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(mine) << "rent,100\n";
        const fs::path place = class_options().file.string() + c.suffix;
        if (c.link_to_mine) {
            fs::create_symlink(mine, place);
        } else {
            test_support::make_special_file(place, c.kind);
        }
        const std::string reason = record_reason(class_options());
        EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
        EXPECT_EQ(text_of(mine), "rent,100\n");
        EXPECT_TRUE(fs::is_symlink(place) || !fs::is_regular_file(place));
        fs::remove_all(place);
        fs::remove(class_options().file);
    }
}

// A classmate's file under the student's name (made first, or planted as
// a journal that SQLite would play back into the copy) is never written,
// even when its mode lets everyone write it. As root, the part that
// writes runs as the normal user, whose login names the copy.
TEST_F(ClassCopyTest, AFileOfAnotherUserIsNeverWritten) {
    if (!test_support::running_as_root()) {
        GTEST_SKIP() << "needs root, to make a file that another user owns";
    }
    fs::permissions(class_folder(), fs::perms(01777));
    const passwd* normal = ::getpwuid(test_support::normal_user_id());
    ASSERT_NE(normal, nullptr);
    const fs::path copy = class_copy_path(class_folder(), normal->pw_name);
    for (const std::string suffix : {"", "-journal"}) {
        SCOPED_TRACE("another user's file" + suffix);
        const fs::path planted = copy.string() + suffix;
        std::ofstream(planted) << "planted";
        fs::permissions(planted, fs::perms(0666));
        const std::string result = test_support::as_normal_user([this] {
            std::string why;
            const auto options = class_copy_options(class_folder(), why);
            return options ? record_reason(*options) : why;
        });
        EXPECT_NE(result.find(planted.string() + " belongs to another user, and is never written"),
                  std::string::npos)
            << result;
        EXPECT_EQ(text_of(planted), "planted");
        fs::remove(copy);
        fs::remove(planted);
    }
}

// Each log fails on its own: the class copy is written when the own
// database refuses, and the other way round; the own log's failure is the
// one the composite tells.
TEST(ClassCopyLog, EachRecordGoesToBothAndEachFailsAlone) {
    for (const bool own_refuses : {false, true}) {
        SCOPED_TRACE(own_refuses ? "the own database refuses" : "the class copy refuses");
        MemoryProgressLog own;
        MemoryProgressLog copy;
        (own_refuses ? own : copy).refuse("a full disk");
        ClassCopyLog log(own, copy);
        log.record(a_race());
        log.record(a_session());
        const MemoryProgressLog& kept = own_refuses ? copy : own;
        EXPECT_EQ(kept.races().size(), 1u);
        EXPECT_EQ(kept.sessions().size(), 1u);
        EXPECT_EQ(log.failure().has_value(), own_refuses);
        EXPECT_EQ((own_refuses ? own : copy).failure()->unsaved_records, 2);
    }
}

// A log that writes through the wait it is given, as the database's does.
class WaitingLog final : public ProgressLog {
  public:
    std::optional<SaveFailure> failure() const override { return std::nullopt; }
    int kept = 0;

  private:
    void keep(const RaceRecord&, const FileWait& wait) override { through(wait); }
    void keep(const SessionRecord&, const FileWait& wait) override { through(wait); }
    void through(const FileWait& wait) {
        wait(std::make_shared<console::FileTask<std::function<void()>>>([this] { ++kept; }));
    }
};

// Each of the two writes is waited for on its own, through the screen's
// wait, so that the stop signals end either.
TEST(ClassCopyLog, EachWriteGoesThroughTheWaitItIsGiven) {
    WaitingLog own;
    WaitingLog copy;
    ClassCopyLog log(own, copy);
    int waits = 0;
    const FileWait wait = [&waits](const std::shared_ptr<console::FileWork>& work) {
        ++waits;
        work->run();
    };
    log.record(a_race(), wait);
    log.record(a_session(), wait);
    EXPECT_EQ(waits, 4);
    EXPECT_EQ(own.kept, 2);
    EXPECT_EQ(copy.kept, 2);
}

}  // namespace
}  // namespace progress
