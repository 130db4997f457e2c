// What the real terminal back end sends: the demo runs in a
// pseudo-terminal of its own, and the bytes it writes after a key are read
// straight from the master side.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <string>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

class DemoInPty {
  public:
    DemoInPty() {
        winsize size{};
        size.ws_row = 25;
        size.ws_col = 80;
        m_pid = ::forkpty(&m_fd, nullptr, nullptr, &size);
        if (m_pid == 0) {
            ::setenv("TERM", "xterm-256color", 1);
            ::setenv("LC_ALL", "C.UTF-8", 1);
            ::setenv("ALSA_CONFIG_PATH", "/nonexistent", 1);
            ::execl(TERMINAL_DEMO, TERMINAL_DEMO, static_cast<char*>(nullptr));
            ::_exit(127);
        }
    }
    ~DemoInPty() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    DemoInPty(const DemoInPty&) = delete;
    DemoInPty& operator=(const DemoInPty&) = delete;

    bool started() const { return m_pid > 0; }

    // What the demo writes until `expected` has come and then nothing more
    // for a tenth of a second, or the deadline passes.
    std::string output_until(const std::string& expected) {
        std::string output;
        const auto deadline = Clock::now() + 5s;
        while (Clock::now() < deadline) {
            pollfd watched{m_fd, POLLIN, 0};
            const bool complete = output.find(expected) != std::string::npos;
            if (::poll(&watched, 1, complete ? 100 : 20) == 0) {
                if (complete) {
                    return output;
                }
                continue;
            }
            char buffer[4096];
            const ssize_t count = ::read(m_fd, buffer, sizeof buffer);
            if (count <= 0) {
                break;
            }
            output.append(buffer, static_cast<std::size_t>(count));
        }
        ADD_FAILURE() << "no \"" << expected << "\" in the output";
        return output;
    }

    void type(const std::string& keys) const {
        [[maybe_unused]] const auto written = ::write(m_fd, keys.data(), keys.size());
    }

  private:
    pid_t m_pid = -1;
    int m_fd = -1;
};

// Regression: every refresh ended by resetting the attributes and then
// setting light grey on black again, ten bytes more for each key echoed;
// later it still ended on a reset to the terminal's colours. Text in the
// normal colours now needs no colour sequence at all.
TEST(KeyEchoBytes, EchoInTheNormalColoursSendsNoColourChange) {
    DemoInPty demo;
    ASSERT_TRUE(demo.started());
    demo.output_until("Last key: none");
    demo.type("x");
    const std::string output = demo.output_until("120");
    ASSERT_NE(output.find("120"), std::string::npos);
    EXPECT_EQ(output.find('m'), std::string::npos) << "a colour or attribute change in: " << output;
    EXPECT_LE(output.size(), 24u) << output;
}

// Regression: every update that drew in other colours than the normal ones
// ended on a reset to them (24 bytes), so the next one had to set its
// colours again. A count in reverse colours now goes out as the move and
// the digit alone, and the terminal stays in the colours last drawn.
TEST(KeyEchoBytes, UpdateInReverseColoursEndsWithoutAReset) {
    DemoInPty demo;
    ASSERT_TRUE(demo.started());
    demo.output_until("Last key: none");
    demo.type("r");
    demo.output_until("Keys in reverse: 1");
    demo.type("r");
    // Only the count's last digit changes, still in reverse colours.
    const std::string output = demo.output_until("2");
    EXPECT_EQ(output.find("\x1b(B\x1b[m"), std::string::npos) << "a reset in: " << output;
    EXPECT_EQ(output.find("\x1b[39;49m"), std::string::npos) << "a reset in: " << output;
    // To row 20, "2", the cursor back to row 16.
    EXPECT_LE(output.size(), 16u) << output;
}

// A paste or a mouse click must reach the programs as the keys typed, or
// not at all: the terminal is never asked to wrap pastes or to report the
// mouse.
TEST(KeyEchoBytes, StartUpAsksForNoPasteOrMouseReports) {
    DemoInPty demo;
    ASSERT_TRUE(demo.started());
    const std::string output = demo.output_until("Last key: none");
    for (const char* request : {"\x1b[?2004h", "\x1b[?1000h", "\x1b[?1002h", "\x1b[?1003h",
                                "\x1b[?1006h", "\x1b[?1015h"}) {
        SCOPED_TRACE(request + 1);
        EXPECT_EQ(output.find(request), std::string::npos);
    }
}

}  // namespace
