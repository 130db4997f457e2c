// The one owner of a descriptor, which closes it once, when its last owner
// goes; and the write of a whole buffer, which goes on after a signal and
// after a part written.
#include "console/files/descriptor.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <thread>
#include <utility>
#include <vector>

namespace console {
namespace {

bool is_open(int descriptor) {
    return ::fcntl(descriptor, F_GETFD) != -1;
}

struct Pipe {
    Pipe() {
        int ends[2];
        EXPECT_EQ(::pipe2(ends, O_CLOEXEC), 0);
        read_end.reset(ends[0]);
        write_end.reset(ends[1]);
    }
    Descriptor read_end;
    Descriptor write_end;
};

TEST(Descriptor, ClosedOnceByItsLastOwnerAndNotWhenGivenUp) {
    Pipe pipe;
    const int read_end = pipe.read_end.get();
    {
        Descriptor moved(std::move(pipe.read_end));
        EXPECT_FALSE(pipe.read_end.is_open());
        Descriptor assigned;
        assigned = std::move(moved);
        EXPECT_FALSE(moved.is_open());
        EXPECT_TRUE(is_open(read_end));
    }
    EXPECT_FALSE(is_open(read_end));

    const int write_end = pipe.write_end.release();
    EXPECT_FALSE(pipe.write_end.is_open());
    EXPECT_TRUE(is_open(write_end));
    Descriptor again(write_end);
    again.reset();
    EXPECT_FALSE(is_open(write_end));
}

void ignore_signal(int) {}

// A pipe read slowly, so that the writes wait, while signals that restart
// nothing keep interrupting them: some end early, some have written part.
TEST(WriteAll, EveryByteArrivesInOrderThoughSignalsInterruptTheWrites) {
    struct sigaction action {};
    action.sa_handler = ignore_signal;
    sigemptyset(&action.sa_mask);
    struct sigaction previous {};
    ASSERT_EQ(::sigaction(SIGUSR1, &action, &previous), 0);

    Pipe pipe;
    std::vector<std::byte> sent(4 << 20);
    for (std::size_t i = 0; i < sent.size(); ++i) {
        sent[i] = static_cast<std::byte>(i * 7 % 251);
    }
    std::vector<std::byte> received;
    std::thread reader([&] {
        std::byte block[4096];
        ssize_t count = 0;
        while ((count = ::read(pipe.read_end.get(), block, sizeof block)) > 0) {
            received.insert(received.end(), block, block + count);
        }
    });
    std::atomic<bool> written{false};
    const pthread_t writer = ::pthread_self();
    std::thread interrupter([&] {
        while (!written) {
            ::pthread_kill(writer, SIGUSR1);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });

    EXPECT_TRUE(write_all(pipe.write_end.get(), sent));
    written = true;
    interrupter.join();
    pipe.write_end.reset();
    reader.join();
    ::sigaction(SIGUSR1, &previous, nullptr);
    EXPECT_TRUE(received == sent);

    EXPECT_FALSE(write_all(pipe.read_end.get(), sent));
    EXPECT_EQ(errno, EBADF);
}

}  // namespace
}  // namespace console
