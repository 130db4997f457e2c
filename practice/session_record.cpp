// The tally of a practice session and its records.
#include "practice/session_record.h"

#include <filesystem>
#include <optional>

#include "progress/recording.h"

namespace practice {

namespace {

unsigned char code(char character) {
    return static_cast<unsigned char>(character);
}

// The practice file as a path that still names it when the record is read
// in another folder.
std::string practice_file_name(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(file, error);
    return (error ? file : absolute.lexically_normal()).string();
}

// The totals count every key typed; accuracy, words per minute and the
// typing time are those of the last Enter, as the panel shows them.
progress::SessionRecord session_of(console::Console& console, const ProgramValues& values) {
    progress::SessionRecord session;
    session.time = console.local_time();
    session.practice_file = practice_file_name(values.practice_file_path);
    session.keystrokes = static_cast<std::int64_t>(values.keystroke_total);
    session.errors = static_cast<std::int64_t>(values.error_total);
    session.accuracy = values.accuracy;
    session.words_per_minute = values.words_per_minute;
    session.typing_seconds = static_cast<std::int64_t>(values.typing_seconds);
    session.layout = values.layout;
    session.keys = values.key_tally;
    return session;
}

}  // namespace

// A character comes up when the typing position reaches it, so each has
// exactly one key typed for it; the rest of a line ended by Enter never
// came up.
void tally_key(progress::KeyTally& tally, char expected, char typed,
               std::chrono::steady_clock::duration time_to_type) {
    if (expected == '\0') {
        tally.typed_wrong(std::nullopt, code(typed));
        return;
    }
    tally.came_up(code(expected));
    if (typed == expected) {
        tally.typed_right(code(expected));
        tally.time_to_type(code(expected), time_to_type);
    } else {
        tally.typed_wrong(code(expected), code(typed));
    }
}

void keep_for_interruption(console::Console& console, const ProgramValues& values) {
    if (values.keystroke_total == 0) {
        values.progress_log->keep_if_interrupted(std::nullopt);
        return;
    }
    values.progress_log->keep_if_interrupted(session_of(console, values));
}

void record_session(console::Console& console, ProgramValues& values) {
    if (values.session_record == SessionRecordState::recorded) {
        return;
    }
    values.session_record = SessionRecordState::recorded;
    values.progress_log->keep_if_interrupted(std::nullopt);
    if (values.keystroke_total > 0) {
        progress::record(console, *values.progress_log, session_of(console, values));
    }
}

}  // namespace practice
