// Runs keyhaven's screens on the test terminal with scripted keys and a
// practice file of the test's own in one of the drive folders.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>

#include "console/keys.h"
#include "console/test_backend.h"
#include "practice/keyhaven.h"
#include "practice/practice_file.h"
#include "tests/test_keys.h"

namespace practice {

using namespace console::test_keys;

// The key reader always waits with a deadline (the next clock change), so
// the plain test terminal would let it wait for ever once the script is
// used up. This one ends the session at the first wait with no key left.
class PracticeBackend : public console::TestBackend {
  public:
    std::optional<console::Key> read_key(console::SteadyTime deadline) override {
        if (keys_left() == 0 && deadline > steady_now()) {
            throw console::ScriptExhausted();
        }
        return TestBackend::read_key(deadline);
    }

    // Every reading of the time of day.
    std::size_t clock_readings = 0;
    console::LocalTime local_now() override {
        ++clock_readings;
        return TestBackend::local_now();
    }

    // Sees the screen at every present, so a test can tell what stood on
    // it when a sound was queued.
    std::function<void(const console::Screen&)> on_present;
    void present(const console::Screen& screen) override {
        if (on_present) {
            on_present(screen);
        }
        TestBackend::present(screen);
    }
};

// Program-wide values whose session is recorded in `log`.
inline ProgramValues recording_values(progress::ProgressLog& log) {
    ProgramValues values;
    values.progress_log = &log;
    return values;
}

// One run of the program: the terminal, the program-wide values and the
// readers of the screen.
struct PracticeSession {
    // Writes the practice file on drive `drive` (a to h).
    void write_practice_file(std::string_view bytes, char drive = 'a') {
        std::ofstream file(drive_folder(drive) / "keyhaven.fil", std::ios::binary);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    std::filesystem::path drive_folder(char drive) const {
        return drive == 'a' ? backend.root() : backend.root() / std::string(1, drive);
    }

    // Runs the screens from `first` until the program ends or the key
    // script is used up; returns whether the program ended.
    bool run_from(PracticeScreen first = PracticeScreen::title_screen) {
        try {
            run_screens(console, values, first);
            return true;
        } catch (const console::ScriptExhausted&) {
            return false;
        }
    }

    // From the title screen into practice: Enter at the go-on prompt.
    bool run_practice() {
        backend.press(enter);
        return run_from();
    }

    void press(console::Key key, std::chrono::milliseconds delay = {}) {
        backend.press(key, delay);
    }
    void type(std::string_view text, std::chrono::milliseconds delay = {}) {
        backend.type(text, delay);
    }

    // The characters of a row, trailing blanks removed.
    std::string row(int r) const {
        std::string text = console.screen().row_text(r);
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    }
    std::string text_at(int r, int column, std::size_t length) const {
        return console.screen().row_text(r).substr(column - 1, length);
    }
    const console::Cell& cell(int r, int column) const { return console.screen().cell(r, column); }
    console::Colour colour_at(int r, int column) const { return cell(r, column).colour; }

    // Every cell of a stretch of a row in one colour.
    bool all_in(int r, int first, int last, console::Colour colour) const {
        for (int column = first; column <= last; ++column) {
            if (colour_at(r, column) != colour) {
                return false;
            }
        }
        return true;
    }

    // The next practice line, or "<no lines>" or "<unreadable>" where the
    // practice file gives out.
    std::string next_line_text() {
        PracticeLine next = next_practice_line(console, values);
        switch (next.outcome) {
            case LineOutcome::line:
                return next.text;
            case LineOutcome::no_lines:
                return "<no lines>";
            case LineOutcome::unreadable:
                return "<unreadable>";
        }
        return {};
    }

    std::size_t beeps() const { return backend.played().size(); }

    static constexpr console::Key enter = console::keys::enter;
    static constexpr console::Key escape = console::keys::escape;
    static constexpr console::Key f1 = console::keys::f1;

    PracticeBackend backend;
    console::Console console{backend};
    progress::MemoryProgressLog progress_log;
    ProgramValues values = recording_values(progress_log);
};

class PracticeTest : public ::testing::Test, protected PracticeSession {};

}  // namespace practice
