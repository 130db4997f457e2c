// Waits on files through the console: a file operation's result and
// failure come back to the caller, and a file's lock held by another
// program is waited for on the virtual clock, with a note on row 25 once
// the wait has lasted half a second, the row as it was afterwards.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/error_stop.h"
#include "console/files/file_lock.h"
#include "console/test_backend.h"

namespace console {
namespace {

using std::chrono::milliseconds;

TEST(FileWait, ResultAndFailureComeBack) {
    TestTerminal terminal;
    EXPECT_EQ(terminal.console.wait_for_file([] { return std::string("table"); }), "table");
    int runs = 0;
    terminal.console.wait_for_file([&runs] { ++runs; });
    EXPECT_EQ(runs, 1);
    EXPECT_THROW(terminal.console.wait_for_file([]() -> int { throw ErrorStop("Disk gone"); }),
                 ErrorStop);
}

// A file of the test terminal's folder to lock.
std::filesystem::path file_to_lock(const TestTerminal& terminal) {
    const std::filesystem::path file = terminal.backend.root() / "SCORE.DTA";
    std::ofstream(file) << "table";
    return file;
}

TEST(FileLockWait, FreeLockIsTakenAtOnce) {
    TestTerminal terminal;
    const FileLock lock = terminal.console.lock_file(file_to_lock(terminal), "Waiting...");
    EXPECT_TRUE(lock.held());
    EXPECT_EQ(terminal.backend.elapsed(), std::chrono::nanoseconds(0));
    EXPECT_FALSE(FileLock(file_to_lock(terminal), LockWait::not_at_all).held());
}

TEST(FileLockWait, FileThatCannotBeLockedIsNotWaitedFor) {
    TestTerminal terminal;
    const FileLock lock =
        terminal.console.lock_file(terminal.backend.root() / "no such file", "Waiting...");
    EXPECT_FALSE(lock.held());
    EXPECT_FALSE(lock.busy());
    EXPECT_EQ(lock.failure(), ENOENT);
}

TEST(FileLockWait, LongWaitIsShownOnRow25UntilItEnds) {
    TestTerminal terminal;
    Console& console = terminal.console;
    console.set_colour(reverse_colours);
    console.write_at(25, 1, "F1 for next page");
    console.set_colour(bright_colours);
    console.locate(10, 20);
    const RowCells row_before = console.screen().row_cells(25);

    const std::filesystem::path file = file_to_lock(terminal);
    auto other_program = std::make_shared<FileLock>(file);
    std::vector<std::string> shown;
    for (const int at : {490, 510, 1990}) {
        terminal.backend.at(milliseconds(at), [&] { shown.push_back(terminal.row(25)); });
    }
    terminal.backend.at(milliseconds(2000), [other_program]() mutable { other_program.reset(); });
    other_program.reset();

    const FileLock lock = console.lock_file(file, "Waiting for SCORE.DTA...");
    EXPECT_TRUE(lock.held());
    EXPECT_EQ(shown, (std::vector<std::string>{"F1 for next page", "Waiting for SCORE.DTA...",
                                               "Waiting for SCORE.DTA..."}));
    EXPECT_GE(terminal.backend.elapsed(), milliseconds(2000));
    EXPECT_LT(terminal.backend.elapsed(), milliseconds(2100));
    EXPECT_EQ(console.screen().row_cells(25), row_before);
    EXPECT_EQ(console.row(), 10);
    EXPECT_EQ(console.column(), 20);
    EXPECT_EQ(console.screen().colour(), bright_colours);
    EXPECT_GT(terminal.backend.presents(), 0u) << "the note was shown";
}

}  // namespace
}  // namespace console
