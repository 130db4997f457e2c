// The progress report's probe: fills a database with practice sessions as
// keyhaven records them, with their times to type, so that the benchmark
// can time `keyhaven --progress` on a large database.
//
//   progress_report_probe fill FILE COUNT   COUNT sessions, 25 a day up to today
//
// Every 100th session is a short one, left after a few keys at a speed
// above every other, so that the bests pass over a page of them as a
// learner's own accidents make them do.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "bench/probe/probe_days.h"
#include "console/clock.h"  // system_local_time
#include "progress/store/progress_store.h"

namespace {

constexpr int sessions_a_day = 25;
constexpr int sessions_to_a_short_one = 100;
constexpr int short_session_keys = 12;
constexpr std::string_view practice_text = "the quick brown fox jumps over the lazy dog 1234";

// The time to type a key right: 150 to 250 ms, and twice as long for q
// and the digits, as a learner's would be.
std::chrono::milliseconds time_to_type(unsigned char expected, unsigned seed) {
    const int time = 150 + static_cast<int>((seed >> 20) % 100);
    const bool slow = expected == 'q' || (expected >= '0' && expected <= '9');
    return std::chrono::milliseconds(slow ? 2 * time : time);
}

// A session of 400 keys with a few wrong ones that change from session to
// session, each right one with its time to type, as a learner's would be;
// or a short one.
progress::SessionRecord practice_session(int number, const console::LocalTime& time) {
    const bool short_one = number % sessions_to_a_short_one == sessions_to_a_short_one - 1;
    progress::SessionRecord session;
    session.time = time;
    session.practice_file = "/usr/share/games/keyhaven/keyhaven.fil";
    session.typing_seconds = short_one ? 2 : 120;
    unsigned seed = static_cast<unsigned>(number) * 2654435761u;
    for (int key = 0; key < (short_one ? short_session_keys : 400); ++key) {
        const auto expected = static_cast<unsigned char>(
            practice_text[static_cast<std::size_t>(key) % practice_text.size()]);
        session.keys.came_up(expected);
        seed = seed * 1103515245u + 12345u;
        if ((seed >> 16) % 100 < 4) {
            session.keys.typed_wrong(expected, static_cast<unsigned char>('a' + (seed >> 8) % 26));
            ++session.errors;
        } else {
            session.keys.typed_right(expected);
            session.keys.time_to_type(expected, time_to_type(expected, seed));
        }
        ++session.keystrokes;
    }
    session.accuracy = static_cast<float>(session.keystrokes - session.errors) * 100.0f /
                       static_cast<float>(session.keystrokes);
    session.words_per_minute = short_one ? 72.0f : 20.0f + static_cast<float>(number % 170) / 10.0f;
    return session;
}

int fill(const char* file, int count) {
    progress::StoreOptions options;
    options.file = file;
    const console::LocalTime today = console::system_local_time();
    try {
        progress::RecordWriter writer(options);
        for (int number = 0; number < count; ++number) {
            const int days_ago = (count - 1 - number) / sessions_a_day;
            writer.write(practice_session(
                number, probe::day_before(today, days_ago, number % sessions_a_day * 20)));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "cannot fill %s: %s\n", file, error.what());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view mode = argc > 1 ? argv[1] : "";
    if (mode == "fill" && argc == 4) {
        return fill(argv[2], std::atoi(argv[3]));
    }
    std::fprintf(stderr, "usage: %s fill FILE COUNT\n", argv[0]);
    return 2;
}
