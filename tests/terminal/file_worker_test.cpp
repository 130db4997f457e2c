// The worker of the file operations: an operation's end is told through a
// descriptor that poll() can watch, its failure comes back to the caller,
// the operations of a run share one thread, and a worker still under way
// is let go without holding up the program.
#include "console/terminal/file_worker.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "console/files/file_wait.h"

namespace console {
namespace {

// Waits in poll() for the worker's end, as the back end does.
bool ends_within(FileWorker& worker, std::chrono::milliseconds limit) {
    pollfd watched{worker.fd(), POLLIN, 0};
    return ::poll(&watched, 1, static_cast<int>(limit.count())) == 1 && worker.finished();
}

// An operation that blocks until a byte comes down a pipe.
struct BlockedRead {
    int fds[2] = {-1, -1};
    BlockedRead() { EXPECT_EQ(::pipe(fds), 0); }
    ~BlockedRead() {
        ::close(fds[0]);
        ::close(fds[1]);
    }
    void release() const { EXPECT_EQ(::write(fds[1], "x", 1), 1); }
};

TEST(FileWorker, EndIsToldThroughItsDescriptor) {
    BlockedRead blocked;
    auto task = std::make_shared<FileTask<std::function<char()>>>([fd = blocked.fds[0]] {
        char byte = 0;
        return ::read(fd, &byte, 1) == 1 ? byte : '?';
    });
    FileWorker worker;
    worker.start(task);
    EXPECT_FALSE(ends_within(worker, std::chrono::milliseconds(50)));
    EXPECT_FALSE(worker.finished());
    blocked.release();
    EXPECT_TRUE(ends_within(worker, std::chrono::seconds(10)));
    EXPECT_EQ(task->take_result(), 'x');
}

TEST(FileWorker, FailureOfTheOperationComesBack) {
    auto task = std::make_shared<FileTask<std::function<int()>>>(
        []() -> int { throw std::runtime_error("disk gone"); });
    FileWorker worker;
    worker.start(task);
    ASSERT_TRUE(ends_within(worker, std::chrono::seconds(10)));
    EXPECT_THROW(task->take_result(), std::runtime_error);
}

// The stop signals are for the program's thread, which acts on them; the
// worker never takes one.
TEST(FileWorker, WorkerTakesNoSignal) {
    auto task = std::make_shared<FileTask<std::function<bool()>>>([] {
        sigset_t mask;
        ::pthread_sigmask(SIG_SETMASK, nullptr, &mask);
        return sigismember(&mask, SIGINT) == 1 && sigismember(&mask, SIGTERM) == 1 &&
               sigismember(&mask, SIGHUP) == 1;
    });
    FileWorker worker;
    worker.start(task);
    ASSERT_TRUE(ends_within(worker, std::chrono::seconds(10)));
    EXPECT_TRUE(task->take_result());
    sigset_t mine;
    ::pthread_sigmask(SIG_SETMASK, nullptr, &mine);
    EXPECT_EQ(sigismember(&mine, SIGINT), 0) << "the caller's mask is as it was";
}

// Regression: every operation started a thread of its own and ended it,
// which cost a practice line in keyhaven a third of a millisecond. The
// operations now follow one another on the one thread the first started.
TEST(FileWorker, OperationsOfARunShareOneThread) {
    FileWorker worker;
    EXPECT_TRUE(worker.finished()) << "nothing is under way before the first operation";
    std::vector<std::thread::id> threads;
    for (int operation = 0; operation < 3; ++operation) {
        SCOPED_TRACE(operation);
        auto task = std::make_shared<FileTask<std::function<std::thread::id()>>>(
            [] { return std::this_thread::get_id(); });
        worker.start(task);
        ASSERT_TRUE(ends_within(worker, std::chrono::seconds(10)));
        threads.push_back(task->take_result());
        EXPECT_TRUE(worker.finished()) << "its end is told once";
    }
    EXPECT_NE(threads[0], std::this_thread::get_id());
    EXPECT_EQ(threads[1], threads[0]);
    EXPECT_EQ(threads[2], threads[0]);
}

// What an operation owns is let go on the worker as it ends, before its
// end is told: a record's write unloads the database library there.
TEST(FileWorker, OperationIsLetGoBeforeItsEndIsTold) {
    FileWorker worker;
    auto owned = std::make_shared<int>(0);
    const std::weak_ptr<int> watched = owned;
    worker.start(std::make_shared<FileTask<std::function<void()>>>(
        [owned = std::move(owned)] { ++*owned; }));
    ASSERT_TRUE(ends_within(worker, std::chrono::seconds(10)));
    EXPECT_TRUE(watched.expired());
}

// A worker let go keeps what its operation owns until it ends.
TEST(FileWorker, WorkerStillUnderWayIsLetGo) {
    auto blocked = std::make_shared<BlockedRead>();
    auto ended = std::make_shared<std::atomic<bool>>(false);
    const auto started = std::chrono::steady_clock::now();
    {
        FileWorker worker;
        worker.start(std::make_shared<FileTask<std::function<void()>>>([blocked, ended] {
            char byte = 0;
            [[maybe_unused]] const auto count = ::read(blocked->fds[0], &byte, 1);
            *ended = true;
        }));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    blocked->release();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!*ended && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(*ended);
}

}  // namespace
}  // namespace console
