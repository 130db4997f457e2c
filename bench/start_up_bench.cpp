// Start-up: from the spawn of a program to its first output byte and to its
// first complete frame. quilldrift's first frame is the first row of the
// title drop: the "Q" drawn on row 2 (the title is drawn in 40 columns, so
// it stands in terminal column 29). keyhaven's is the title screen: both
// "KEYHAVEN" (row 1) and "Accuracy" (the statistics panel, row 22) shown.
#include <thread>

#include "bench/benches.h"
#include "bench/idle_cost.h"
#include "bench/session.h"

namespace bench {

namespace {

constexpr auto frame_limit = std::chrono::seconds(10);

bool quilldrift_first_frame(const TerminalModel& screen) {
    return screen.row_contains(2, "Q");
}

bool keyhaven_first_frame(const TerminalModel& screen) {
    return screen.contains("KEYHAVEN") && screen.contains("Accuracy");
}

}  // namespace

void time_start_up(const Command& command, const ScreenTest& first_frame, Samples& samples,
                   const std::string& figure) {
    Session session(command);
    const TimePoint frame = session.expect(first_frame, frame_limit, "first frame");
    const TimePoint spawned = session.process().spawned_at();
    samples.add(figure + ".first_byte", milliseconds_between(spawned, *session.first_byte_at()));
    samples.add(figure + ".first_frame", milliseconds_between(spawned, frame));
    session.process().stop();
}

void bench_start_up(const Settings& settings, Samples& samples) {
    for (int i = 0; i < settings.start_ups; ++i) {
        time_start_up(quilldrift_command(settings), quilldrift_first_frame, samples,
                      "startup.quilldrift");
        time_start_up(keyhaven_command(settings), keyhaven_first_frame, samples,
                      "startup.keyhaven");
        bench_reference_start_up(settings, samples);
    }
}

}  // namespace bench
