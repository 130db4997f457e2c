// The real terminal back end in a pseudo-terminal: a tiny screen runs in a
// private tmux server, keys are typed with send-keys and the window is read
// with capture-pane. Each test waits for the text it expects, up to a
// deadline.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "../support/temp_folder.h"
#include "progress/store/connection.h"
#include "progress/store/progress_store.h"

namespace {

using namespace std::chrono_literals;

// Each wait ends as soon as its text shows; the deadline only bounds how
// long a broken program is waited for, on however busy a machine.
constexpr auto patience = 60s;

std::string shell_quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char character : text) {
        quoted += character == '\'' ? std::string("'\\''") : std::string(1, character);
    }
    return quoted + "'";
}

std::string output_of(const std::string& command) {
    std::string output;
    if (std::FILE* pipe = ::popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer{};
        std::size_t count = 0;
        while ((count = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
            output.append(buffer.data(), count);
        }
        ::pclose(pipe);
    }
    return output;
}

bool tmux_available() {
    return std::system("tmux -V >/dev/null 2>&1") == 0;
}

// The demo in a window of its own, followed by its exit status and the
// terminal modes it left behind.
std::string demo_then_modes() {
    return std::string("env LC_ALL=C.UTF-8 ") + shell_quoted(TERMINAL_DEMO) +
           "; echo \"exit status $?\"; stty -a; sleep 30";
}

class TmuxWindow {
  public:
    TmuxWindow(int columns, int rows, const std::string& command) {
        static int count = 0;
        m_server = "terminal-test-" + std::to_string(::getpid()) + "-" + std::to_string(count++);
        tmux("new-session -d -x " + std::to_string(columns) + " -y " + std::to_string(rows) + " " +
             shell_quoted(command));
    }
    ~TmuxWindow() { kill_server(); }

    std::string tmux(const std::string& arguments) const {
        // The window's command runs in /bin/sh whatever the user's login
        // shell is (a service account's nologin would refuse it).
        return output_of("SHELL=/bin/sh tmux -L " + m_server + " -f /dev/null " + arguments +
                         " 2>/dev/null");
    }
    void kill_server() { tmux("kill-server"); }
    void send_keys(const std::string& keys) const { tmux("send-keys " + keys); }
    // The window with the lines that scrolled out of it.
    std::string text() const { return tmux("capture-pane -p -S -100"); }

    bool wait_for(const std::string& expected) const {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (std::chrono::steady_clock::now() < deadline) {
            if (text().find(expected) != std::string::npos) {
                return true;
            }
            std::this_thread::sleep_for(20ms);
        }
        ADD_FAILURE() << "no \"" << expected << "\" in:\n" << text();
        return false;
    }

    // The demo shows its process id on its title row.
    pid_t demo_pid() const {
        const std::string window = text();
        const auto at = window.find("pid ");
        return at == std::string::npos ? 0 : std::stoi(window.substr(at + 4));
    }

  private:
    std::string m_server;
};

std::vector<std::string> words_of(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    return words;
}

bool has_word(const std::string& text, const std::string& word) {
    const auto words = words_of(text);
    return std::find(words.begin(), words.end(), word) != words.end();
}

// The modes of a terminal given back to the shell: echo, whole lines and
// flow control are on again.
void expect_shell_modes(const std::string& window) {
    for (const char* mode : {"echo", "icanon", "isig", "ixon", "icrnl"}) {
        SCOPED_TRACE(mode);
        EXPECT_TRUE(has_word(window, mode));
        EXPECT_FALSE(has_word(window, std::string("-") + mode));
    }
}

// The demo on a terminal of the given type, then its exit status.
std::string demo_on(const std::string& term) {
    return "env TERM=" + term + " LC_ALL=C.UTF-8 " + shell_quoted(TERMINAL_DEMO) +
           "; echo \"exit status $?\"; sleep 30";
}

// Whether the text of a pane captured with its colours (capture-pane -e)
// shows any character in the terminal's own foreground or background.
// Colours are followed through the SGR sequences tmux writes.
bool shows_default_colours(const std::string& captured) {
    bool default_foreground = true;
    bool default_background = true;
    for (std::size_t at = 0; at < captured.size(); ++at) {
        if (captured[at] == '\x1b') {
            const std::size_t end = captured.find('m', at);
            std::istringstream codes(captured.substr(at + 2, end - at - 2));
            for (std::string code; std::getline(codes, code, ';');) {
                const int value = code.empty() ? 0 : std::stoi(code);
                default_foreground = value == 0 || value == 39 ? true
                                     : (value >= 30 && value <= 37) || (value >= 90 && value <= 97)
                                         ? false
                                         : default_foreground;
                default_background = value == 0 || value == 49    ? true
                                     : value >= 40 && value <= 47 ? false
                                                                  : default_background;
            }
            at = end;
        } else if (captured[at] != '\n' && (default_foreground || default_background)) {
            return true;
        }
    }
    return false;
}

// Watches a process that another parent reaps until it ends, through a
// pidfd: a new process that takes the same number is never taken for it,
// and a zombie counts as ended. A process gone before the watch began has
// ended too.
class ProcessWatch {
  public:
    explicit ProcessWatch(pid_t pid)
        : m_fd(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0))), m_gone(errno == ESRCH) {}
    ~ProcessWatch() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    ProcessWatch(const ProcessWatch&) = delete;
    ProcessWatch& operator=(const ProcessWatch&) = delete;

    bool ends_within(std::chrono::milliseconds wait) const {
        if (m_fd < 0) {
            return m_gone;
        }
        pollfd watched{m_fd, POLLIN, 0};
        return ::poll(&watched, 1, static_cast<int>(wait.count())) == 1;
    }

  private:
    int m_fd;
    bool m_gone;
};

class TerminalRun : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!tmux_available()) {
            GTEST_SKIP() << "tmux is not installed";
        }
    }
};

TEST_F(TerminalRun, KeysReachTheProgramInTheirKeyPollForm) {
    TmuxWindow window(80, 25, demo_then_modes());
    ASSERT_TRUE(window.wait_for("Last key: none"));
    const struct {
        const char* key;
        const char* codes;
    } cases[] = {{"F1", "0 59"}, {"Up", "0 72"}, {"Enter", "13"}, {"BSpace", "8"}, {"x", "120"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        window.send_keys(c.key);
        EXPECT_TRUE(window.wait_for(std::string("Last key: ") + c.codes + "\n"));
    }
}

// Regression: unknown sequences lost only their ESC and "[" and the rest was
// typed; Ctrl-J was Enter; an ESC and a key that reached the program in one
// read were taken for Alt and that key and both were lost, and two ESCs
// gave no key. A terminal sends Alt and a key as ESC and the key at once,
// the same bytes as ESC typed right before the key: the ESC key and that
// key. Each row is typed after "h" has cleared the demo's key list, then
// "z", and the list must show the row's keys and the "z" alone. Every
// terminal type is tried, as tmux sends the same keys whatever the
// program's terminfo entry says.
TEST_F(TerminalRun, WholeKeysOnEveryTerminalType) {
    const struct {
        const char* name;
        const char* keys;  // for send-keys
        const char* codes;
    } cases[] = {
        {"bracketed paste", "-H 1b 5b 32 30 30 7e 78 79 1b 5b 32 30 31 7e", "120 | 121 | "},
        {"SGR mouse report", "-H 1b 5b 3c 30 3b 31 30 3b 31 30 4d", ""},
        {"colour sequence", "-H 1b 5b 33 31 6d", ""},
        {"Alt+Enter", "M-Enter", "27 | 13 | "},
        {"Alt+Backspace", "M-BSpace", "27 | 8 | "},
        {"Ctrl-J", "C-j", "10 | "},
        {"F1", "F1", "0 59 | "},
        {"Home", "Home", "0 71 | "},
        {"the Linux console's F1", "-H 1b 5b 5b 41", "0 59 | "},
        {"Alt+a", "M-a", "27 | 97 | "},
        {"Alt+Z", "M-Z", "27 | 90 | "},
        {"Alt+1", "M-1", "27 | 49 | "},
        {"ESC and a letter in one write", "-H 1b 6a", "27 | 106 | "},
        {"two ESCs and a letter in one write", "-H 1b 1b 6a", "27 | 27 | 106 | "},
        {"ESC and F1 in one write", "-H 1b 1b 4f 50", "27 | 0 59 | "},
    };
    for (const char* terminal : {"xterm-256color", "tmux-256color", "screen", "vt100", "linux"}) {
        SCOPED_TRACE(terminal);
        TmuxWindow window(80, 25,
                          std::string("env TERM=") + terminal + " LC_ALL=C.UTF-8 " +
                              shell_quoted(TERMINAL_DEMO) + " history; sleep 30");
        ASSERT_TRUE(window.wait_for("Last key: none"));
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            window.send_keys("h");
            window.send_keys(c.keys);
            window.send_keys("z");
            EXPECT_TRUE(window.wait_for("Keys: " + std::string(c.codes) + "122\n"));
        }
    }
}

// Regression: each byte that is not UTF-8 used to count as a read of a closed
// terminal, and the third one ended the program as a hang-up would.
TEST_F(TerminalRun, BytesThatAreNotUtf8AreDroppedAndTheProgramGoesOn) {
    TmuxWindow window(80, 25, demo_then_modes());
    ASSERT_TRUE(window.wait_for("Last key: none"));
    for (const char* bytes : {"e9", "e9", "ff fe", "e9", "80", "c3"}) {
        SCOPED_TRACE(bytes);
        window.send_keys(std::string("-H ") + bytes);
        std::this_thread::sleep_for(100ms);  // one read each
    }
    window.send_keys("z");
    EXPECT_TRUE(window.wait_for("Last key: 122"));
    EXPECT_EQ(window.text().find("exit status"), std::string::npos);
}

// A character outside ASCII is a key only once the program takes them (the
// game never does), and only in a UTF-8 locale: a terminal in another one
// sends bytes that are not the PC's. "p" makes the demo take them.
TEST_F(TerminalRun, TypedPcCharactersOnlyWhenTakenAndInAUtf8Locale) {
    const struct {
        const char* locale;
        const char* taken;
    } cases[] = {{"C.UTF-8", "Keys: 112 | 130 | 129 | 122\n"}, {"C", "Keys: 112 | 122\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        TmuxWindow window(80, 25,
                          std::string("env TERM=xterm-256color LC_ALL=") + c.locale + " " +
                              shell_quoted(TERMINAL_DEMO) + " history; sleep 30");
        ASSERT_TRUE(window.wait_for("Last key: none"));
        window.send_keys("-H c3 a9 c3 bc 7a");  // é ü z
        EXPECT_TRUE(window.wait_for("Keys: 122\n"));
        window.send_keys("h");
        window.send_keys("p");
        window.send_keys("-H c3 a9 c3 bc 7a");
        EXPECT_TRUE(window.wait_for(c.taken));
    }
}

TEST_F(TerminalRun, SignalsRestoreTheTerminalAndEndTheProgramWithTheSignal) {
    const struct {
        const char* name;
        int signal;
        const char* keys;  // typed instead of sending the signal
    } cases[] = {{"SIGTERM", SIGTERM, nullptr},
                 {"SIGHUP", SIGHUP, nullptr},
                 {"Ctrl-C", SIGINT, "C-c"},
                 {"Ctrl-\\", SIGQUIT, "'C-\\'"},
                 // a crash: restored in the handler itself
                 {"SIGSEGV", SIGSEGV, nullptr},
                 {"SIGABRT", SIGABRT, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The shell that runs the demo survives the keys' signals: it has
        // handlers of its own, which the demo does not inherit.
        TmuxWindow window(80, 25, "ulimit -c 0; trap : INT QUIT; " + demo_then_modes());
        ASSERT_TRUE(window.wait_for("Last key: none"));
        if (c.keys) {
            window.send_keys(c.keys);
        } else {
            ASSERT_EQ(::kill(window.demo_pid(), c.signal), 0);
        }
        ASSERT_TRUE(window.wait_for("exit status " + std::to_string(128 + c.signal)));
        ASSERT_TRUE(window.wait_for("eol2"));  // stty is through
        expect_shell_modes(window.text());
        EXPECT_EQ(window.tmux("display -p '#{alternate_on} #{cursor_flag}'"), "0 1\n");
    }
}

// A file operation that hangs (here the open of a FIFO no one writes, as
// on a file system that does not answer) still lets the stop signals end
// the program at once, with the terminal restored.
TEST_F(TerminalRun, SignalsEndAWaitOnAFileThatNeverAnswers) {
    const std::filesystem::path folder = test_support::unique_temp_folder("terminal-test");
    const std::string fifo = (folder / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        const char* name;
        int signal;
    } cases[] = {{"Ctrl-C", SIGINT}, {"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TmuxWindow window(80, 25,
                          "ulimit -c 0; trap : INT; export TERMINAL_DEMO_SLOW_FILE=" + fifo + "; " +
                              demo_then_modes());
        ASSERT_TRUE(window.wait_for("Last key: none"));
        const ProcessWatch demo(window.demo_pid());
        window.send_keys("f");
        ASSERT_TRUE(window.wait_for("Waiting on a file"));
        if (c.signal == SIGINT) {
            window.send_keys("C-c");
        } else {
            ASSERT_EQ(::kill(window.demo_pid(), c.signal), 0);
        }
        EXPECT_TRUE(demo.ends_within(patience));
        ASSERT_TRUE(window.wait_for("exit status " + std::to_string(128 + c.signal)));
        ASSERT_TRUE(window.wait_for("eol2"));
        expect_shell_modes(window.text());
        EXPECT_EQ(window.tmux("display -p '#{alternate_on} #{cursor_flag}'"), "0 1\n");
    }
    std::filesystem::remove_all(folder);
}

// Regression: the record of progress was written on the program's own
// thread, so that a database locked by another program held the stop
// signals back for as long as the write waited for the lock.
TEST_F(TerminalRun, SignalsEndTheWriteOfARecordToALockedDatabase) {
    const std::filesystem::path folder = test_support::unique_temp_folder("terminal-test");
    progress::StoreOptions options;
    options.file = folder / "progress.db";
    progress::write_record(options, progress::RaceRecord{});
    std::string why;
    const progress::SqliteLibrary* sqlite = progress::load_sqlite(progress::sqlite_file_name, why);
    ASSERT_NE(sqlite, nullptr) << why;
    // Held for the whole test; the demo waits up to ten minutes for it.
    progress::Connection other_program(*sqlite, options.file, progress::OpenMode::read_write,
                                       std::chrono::milliseconds(0));
    other_program.execute("BEGIN EXCLUSIVE");
    const struct {
        const char* name;
        int signal;
    } cases[] = {{"Ctrl-C", SIGINT}, {"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Wide enough for the line on standard error.
        TmuxWindow window(200, 25,
                          "ulimit -c 0; trap : INT; export TERMINAL_DEMO_PROGRESS_DB=" +
                              options.file.string() + "; " + demo_then_modes());
        ASSERT_TRUE(window.wait_for("Last key: none"));
        const pid_t pid = window.demo_pid();
        window.send_keys("d");
        ASSERT_TRUE(window.wait_for("Recording a race"));
        if (c.signal == SIGINT) {
            window.send_keys("C-c");
        } else {
            ASSERT_EQ(::kill(pid, c.signal), 0);
        }
        ASSERT_TRUE(
            window.wait_for("terminal_demo: progress was not saved: the program was "
                            "ended before " +
                            options.file.string() + " could be written"));
        ASSERT_TRUE(window.wait_for("exit status " + std::to_string(128 + c.signal)));
        ASSERT_TRUE(window.wait_for("eol2"));
        expect_shell_modes(window.text());
        EXPECT_EQ(window.tmux("display -p '#{alternate_on} #{cursor_flag}'"), "0 1\n");
    }
    other_program.execute("COMMIT");
    EXPECT_EQ(other_program.query_number("SELECT count(*) FROM records"), 1) << "none was added";
    std::filesystem::remove_all(folder);
}

// A student's class copy is written through the same wait: a copy locked
// by another program (the teacher's report, a classmate's game on a
// network's file system) never holds back the stop signals.
TEST_F(TerminalRun, SignalsEndTheWriteOfAClassCopy) {
    const std::filesystem::path folder = test_support::unique_temp_folder("terminal-test");
    progress::StoreOptions options;
    options.file = folder / "student.db";
    options.kind = progress::StoreKind::class_copy;
    progress::write_record(options, progress::RaceRecord{});
    std::string why;
    const progress::SqliteLibrary* sqlite = progress::load_sqlite(progress::sqlite_file_name, why);
    ASSERT_NE(sqlite, nullptr) << why;
    progress::Connection other_program(*sqlite, options.file, progress::OpenMode::read_write,
                                       std::chrono::milliseconds(0));
    other_program.execute("BEGIN EXCLUSIVE");
    const struct {
        const char* name;
        int signal;
    } cases[] = {{"Ctrl-C", SIGINT}, {"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TmuxWindow window(200, 25,
                          "ulimit -c 0; trap : INT; export TERMINAL_DEMO_CLASS_COPY=" +
                              options.file.string() + "; " + demo_then_modes());
        ASSERT_TRUE(window.wait_for("Last key: none"));
        const ProcessWatch demo(window.demo_pid());
        window.send_keys("d");
        ASSERT_TRUE(window.wait_for("Recording a race"));
        if (c.signal == SIGINT) {
            window.send_keys("C-c");
        } else {
            ASSERT_EQ(::kill(window.demo_pid(), c.signal), 0);
        }
        EXPECT_TRUE(demo.ends_within(patience));
        ASSERT_TRUE(
            window.wait_for("terminal_demo: progress was not saved: the program was "
                            "ended before " +
                            options.file.string() + " could be written"));
        ASSERT_TRUE(window.wait_for("exit status " + std::to_string(128 + c.signal)));
        ASSERT_TRUE(window.wait_for("eol2"));
        expect_shell_modes(window.text());
        EXPECT_EQ(window.tmux("display -p '#{alternate_on} #{cursor_flag}'"), "0 1\n");
    }
    other_program.execute("COMMIT");
    EXPECT_EQ(other_program.query_number("SELECT count(*) FROM records"), 1) << "none was added";
    std::filesystem::remove_all(folder);
}

TEST_F(TerminalRun, ProgramEndLeavesTheLastScreenReadable) {
    TmuxWindow window(80, 25, demo_then_modes());
    ASSERT_TRUE(window.wait_for("Last key: none"));
    window.send_keys("Escape");
    ASSERT_TRUE(window.wait_for("exit status 0"));
    const std::string text = window.text();
    EXPECT_NE(text.find("Box: ░▒▓│┤"), std::string::npos);
    EXPECT_NE(text.find("Enter: ◄─┘\n"), std::string::npos);
    // the 25th row, then the program end's line end
    EXPECT_NE(text.find("c cursor\nexit status 0"), std::string::npos);
    expect_shell_modes(text);
}

TEST_F(TerminalRun, ErrorStopPrintsItsReportAfterTheScreen) {
    TmuxWindow window(80, 25, demo_then_modes());
    ASSERT_TRUE(window.wait_for("Last key: none"));
    window.send_keys("e");
    ASSERT_TRUE(window.wait_for("exit status 1"));
    EXPECT_NE(window.text().find("c cursor\nDemo stopped in terminal demo\nexit status 1"),
              std::string::npos);
}

TEST_F(TerminalRun, SmallWindowWaitsUntilItGrowsThenTheScreenIsCentred) {
    TmuxWindow window(60, 20, demo_then_modes());
    ASSERT_TRUE(window.wait_for("at least 80 columns"));
    window.send_keys("a");
    window.tmux("resize-window -x 90 -y 27");
    // a key typed meanwhile waited for the program
    ASSERT_TRUE(window.wait_for("Last key: 97"));
    const std::string text = window.tmux("capture-pane -p");
    EXPECT_EQ(text.find("      TERMINAL DEMO"), text.find('\n') + 1);  // row 2, column 6
}

// Regression: from a hidden cursor, ncurses sent only the block shape,
// which in the tmux-256color and screen entries leaves the cursor hidden.
TEST_F(TerminalRun, HiddenCursorBecomesAVisibleBlockOnEveryTerminalType) {
    for (const char* term : {"xterm-256color", "tmux-256color", "screen", "vt100", "linux"}) {
        SCOPED_TRACE(term);
        TmuxWindow window(80, 25, demo_on(term));
        ASSERT_TRUE(window.wait_for("Last key: none"));
        // vt100 has no way to hide its cursor.
        const std::string hidden = std::string(term) == "vt100" ? "1\n" : "0\n";
        EXPECT_EQ(window.tmux("display -p '#{cursor_flag}'"), hidden);
        window.send_keys("c");
        ASSERT_TRUE(window.wait_for("Last key: 99"));
        EXPECT_EQ(window.tmux("display -p '#{cursor_flag}'"), "1\n");
    }
}

// Regression: after the window grew, a terminal that does not erase in the
// colours in force (tmux-256color, screen) was cleared by blanks written
// from where the terminal library believed the cursor stood, which the
// painter had moved since: the top row kept what the screen showed there
// before, beside the screen drawn again in the middle.
TEST_F(TerminalRun, WindowThatGrowsIsClearedAroundTheScreenOnEveryTerminalType) {
    for (const char* term : {"xterm-256color", "tmux-256color", "screen", "vt100", "linux"}) {
        SCOPED_TRACE(term);
        TmuxWindow window(80, 25, demo_on(term));
        ASSERT_TRUE(window.wait_for("Last key: none"));
        window.send_keys("x");
        ASSERT_TRUE(window.wait_for("Last key: 120"));
        window.tmux("resize-window -x 90 -y 27");
        ASSERT_TRUE(window.wait_for("\n     ESC ends"));  // the bottom row, drawn last
        const std::string shown = window.tmux("capture-pane -p");
        EXPECT_EQ(shown.find('\n'), 0u) << "the top row is not blank:\n" << shown;
        EXPECT_EQ(shown.find("TERMINAL DEMO"), shown.rfind("TERMINAL DEMO")) << shown;
    }
}

// Whether each line that holds `text` ends with it and a number.
bool lines_end_with_number_after(const std::string& window, const std::string& text) {
    std::istringstream lines(window);
    for (std::string line; std::getline(lines, line);) {
        const auto at = line.find(text);
        if (at != std::string::npos &&
            line.find_first_not_of("0123456789", at + text.size()) != std::string::npos) {
            return false;
        }
    }
    return true;
}

// Regression: on a terminal without an alternate screen (vt100, the Linux
// console) the last screen's text is printed from its bottom row, which
// was not erased first: after the text's first line stood the rest of the
// screen's bottom row.
TEST_F(TerminalRun, LastScreenWithoutAnAlternateScreenLeavesNothingOfTheBottomRowBehind) {
    for (const char* term : {"vt100", "linux"}) {
        SCOPED_TRACE(term);
        TmuxWindow window(80, 25, demo_on(term));
        ASSERT_TRUE(window.wait_for("Last key: none"));
        window.send_keys("Escape");
        ASSERT_TRUE(window.wait_for("exit status 0"));
        EXPECT_TRUE(lines_end_with_number_after(window.text(), "TERMINAL DEMO  pid "))
            << window.text();
    }
}

// Regression: the normal colours were the terminal's own, so a terminal
// with a light theme showed the screen as black patches on white.
TEST_F(TerminalRun, EveryCellIsInThePcColoursNoneInTheTerminalsOwn) {
    for (const char* term : {"xterm-256color", "tmux-256color", "screen", "linux"}) {
        SCOPED_TRACE(term);
        TmuxWindow window(80, 25, demo_on(term));
        ASSERT_TRUE(window.wait_for("Last key: none"));
        window.send_keys("x");
        ASSERT_TRUE(window.wait_for("Last key: 120"));
        const std::string captured = window.tmux("capture-pane -e -p");
        EXPECT_FALSE(shows_default_colours(captured)) << captured;
    }
}

// Regression: TERM=dumb was taken, and nothing showed after the first line.
TEST_F(TerminalRun, TerminalThatCannotPlaceItsCursorIsRefusedLikeAnUnknownOne) {
    for (const char* term : {"dumb", "no-such-terminal"}) {
        SCOPED_TRACE(term);
        // In a sanitizer build a leak report would stand between the two lines.
        TmuxWindow window(80, 25, demo_on(term));
        ASSERT_TRUE(window.wait_for("exit status 2"));
        EXPECT_NE(window.text().find(std::string("terminal_demo: cannot use the terminal type \"") +
                                     term + "\"\nexit status 2"),
                  std::string::npos)
            << window.text();
    }
}

TEST_F(TerminalRun, ClosedTerminalEndsTheProgramPromptly) {
    TmuxWindow window(80, 25, demo_then_modes());
    ASSERT_TRUE(window.wait_for("Last key: none"));
    const ProcessWatch demo(window.demo_pid());
    window.kill_server();
    EXPECT_TRUE(demo.ends_within(patience));
}

TEST_F(TerminalRun, CtrlZGivesTheShellItsTerminalAndFgDrawsTheScreenAgain) {
    TmuxWindow window(80, 25, "env PS1='ready> ' bash --norc --noprofile -i");
    ASSERT_TRUE(window.wait_for("ready>"));
    window.send_keys(shell_quoted(std::string("LC_ALL=C.UTF-8 ") + TERMINAL_DEMO) + " Enter");
    ASSERT_TRUE(window.wait_for("Last key: none"));
    window.send_keys("C-z");
    ASSERT_TRUE(window.wait_for("Stopped"));
    window.send_keys("'stty -a' Enter");
    ASSERT_TRUE(window.wait_for("eol2"));
    expect_shell_modes(window.text());
    window.send_keys("clear Enter fg Enter");
    ASSERT_TRUE(window.wait_for("Last key: none"));
    window.send_keys("z");
    EXPECT_TRUE(window.wait_for("Last key: 122"));
}

}  // namespace
