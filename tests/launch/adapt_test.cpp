// The focus keys an --adapt run takes from the record, and the line it
// tells at its end when the record gives none.
#include "launch/adapt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "progress/store/progress_store.h"
#include "support/temp_folder.h"

namespace launch {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Writes practice sessions to a store in a temporary folder and checks what adaptation_of makes of
// them. Sessions are recorded and read back through the same m_options, and this fixed time is
// both the default time of a session and the day asked about, so the 30-day window does not hang
// on the clock. In these tests an adaptation has either focus keys or a closing note.
constexpr console::LocalTime today{2026, 12, 22, 12, 0, 0, 0};

class AdaptationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_folder = test_support::unique_temp_folder("adapt");
        m_options.file = m_folder / "progress.db";
    }
    void TearDown() override { fs::remove_all(m_folder); }

    // A session of today in which `weak` was mistyped every other time and
    // 25 other keys were typed right, 40 times each.
    void record_session(unsigned char weak, console::LocalTime time = today) {
        progress::SessionRecord session;
        session.time = time;
        for (unsigned char key = 'a'; key < 'a' + 26; ++key) {
            for (int i = 0; i < 40; ++i) {
                session.keys.came_up(key);
                // Even rounds are wrong, 20 of the 40. With a zero byte as `weak` no letter
                // matches, so all 26 are typed right.
                if (key == weak && i % 2 == 0) {
                    session.keys.typed_wrong(key, ' ');
                } else {
                    session.keys.typed_right(key);
                    session.keys.time_to_type(key, 200ms);
                }
            }
        }
        progress::write_record(m_options, session);
    }

    fs::path m_folder;
    progress::StoreOptions m_options;
};

TEST_F(AdaptationTest, TheWeakKeysOfTheRecordAreTheFocus) {
    record_session('k');
    const Adaptation adaptation = adaptation_of(m_options, today);
    EXPECT_EQ(adaptation.focus_keys, "k");
    EXPECT_FALSE(adaptation.closing_note);
}

// The steps build on one file and must keep their order: no record, one too old, one without a
// weak key, then a file that is no record.
TEST_F(AdaptationTest, WithoutFocusKeysTheRunSaysWhyAtItsEnd) {
    const auto note = [&] { return adaptation_of(m_options, today).closing_note.value_or(""); };
    EXPECT_EQ(note(),
              "--adapt: there is no record of progress of the last 30 days yet, so the practice "
              "was as without it");
    // 51 days before today, so outside the window; it counts as no record.
    record_session('k', {2026, 11, 1, 12, 0, 0, 0});
    EXPECT_EQ(note(),
              "--adapt: there is no record of progress of the last 30 days yet, so the practice "
              "was as without it");
    record_session('\0');
    EXPECT_EQ(note(),
              "--adapt: the record of the last 30 days shows no key weak enough to practise, so "
              "the practice was as without it");
    std::ofstream(m_options.file, std::ios::binary) << std::string(8192, 'x');
    // The text in brackets is the reason of the failure, so the comparison stops before it.
    EXPECT_TRUE(note().starts_with("--adapt: the record of progress could not be read ("))
        << note();
    EXPECT_TRUE(adaptation_of(m_options, today).focus_keys.empty());
}

}  // namespace
}  // namespace launch
