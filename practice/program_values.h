// The program-wide values of keyhaven: one record for the whole run that
// carries the halt switch, the time base, the run's totals, the keys for
// the record of the session, the practice file and the focus keys of
// --adapt from one screen to the next.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "console/backend.h"
#include "console/files/line_stream.h"
#include "console/keys.h"
#include "keyboard/layout.h"
#include "practice/adapted_lines.h"
#include "practice/typing_time.h"
#include "progress/progress_log.h"
#include "progress/progress_record.h"

namespace practice {

// Whether F1 may halt the time count: off at the go-on prompt and on the
// closing screen, on during practice.
enum class HaltSwitch { off, on };

// How the run ends: the practice file missing or unreadable is a failure,
// told on the screen and in the exit status.
enum class ProgramEnding { normal, file_failure };

// Whether the closing screen has recorded the session; ESC draws the
// screen again, which must not record it twice.
enum class SessionRecordState { open, recorded };

// The number fields of the statistics panel.
enum class PanelField { keystroke_total, error_total, accuracy, words_per_minute };
inline constexpr std::size_t panel_field_count = 4;

struct ProgramValues {
    HaltSwitch halt_switch = HaltSwitch::off;
    // The moment typing time is counted from; every halt moves it later.
    ClockTime time_base{};
    // The key the key reader returned most recently.
    console::Key last_key{};
    // When the latest key came, and the one before it: any key, the halt's
    // F1 and the keys dropped included.
    console::SteadyTime last_keystroke_at{};
    console::SteadyTime previous_keystroke_at{};
    // The clock text the statistics panel shows, so that it is drawn again
    // only when the time of day reads differently, and when it next can:
    // until then the clock is not read. An empty text draws it afresh.
    std::string shown_clock;
    console::SteadyTime clock_due{};

    // The run's totals; whole numbers, never reset.
    float keystroke_total = 0;
    float error_total = 0;
    float word_total = 0;
    // As last computed at an Enter; 0 until then.
    float accuracy = 0;
    float words_per_minute = 0;
    // The typing time worked out at the last Enter, in seconds.
    float typing_seconds = 0;
    // Every key compared with a practice line, for the record of the
    // session.
    progress::KeyTally key_tally;
    SessionRecordState session_record = SessionRecordState::open;
    // Where the session is recorded: the player's database, or nowhere
    // with the history turned off; given by the run.
    progress::ProgressLog* progress_log = nullptr;
    // How many columns each panel field took when it was last written (6
    // on the title screen); a value too large for its field widens it.
    std::array<std::size_t, panel_field_count> panel_field_widths{6, 6, 6, 6};

    // The file named on the command line, which the file check takes
    // instead of searching the drives for "keyhaven.fil".
    std::optional<std::filesystem::path> chosen_file;
    // Where the file check found "keyhaven.fil"; empty when it did not.
    std::filesystem::path practice_file_path;
    // Open from the start of practice until the closing screen.
    std::optional<console::LineStream> practice_file;
    // How often the practice file has been opened for practice.
    int practice_file_openings = 0;

    // With --adapt: the focus keys, the word lists that lines may be made
    // of, and the choice of the lines, from the start of practice on.
    std::string focus_keys;
    std::vector<std::filesystem::path> word_lists;
    bool word_lists_read = false;
    std::optional<AdaptedLines> adapted_lines;

    // The layout of --layout, which the record of the session notes: the
    // practice itself is the same on every layout, as it compares the
    // characters typed with those of the line.
    keyboard::Layout layout = keyboard::Layout::us;

    ProgramEnding ending = ProgramEnding::normal;
    // What the file check passed over that bore the file's name but was no
    // file (a folder, a FIFO, a device), told once the program has ended.
    std::string passed_over;
};

}  // namespace practice
