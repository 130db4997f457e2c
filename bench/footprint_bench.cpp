// What the programs take of the machine beyond their time: the peak
// resident set of quilldrift through its title, whose tunes load the sound
// library and play on whatever sound server the run has (beside quilldrift
// of the old build, in the same run, and quilldrift with --quiet), its
// resident set once the sound device has closed, and the shared libraries each program
// and peer loads at start (ldd's entries).
#include <cstdio>

#include "bench/benches.h"
#include "bench/idle_cost.h"
#include "bench/routes.h"

namespace bench {

namespace {

using std::chrono::seconds;

// The title tune and the subtitle tune last 9.5 s from the start; the start
// prompt comes after about 4.5 s.
constexpr auto tunes_after_prompt = seconds(6);
// The device closes 2 s after the last tune.
constexpr auto sound_close_limit = seconds(5);

// The tunes past, the resident set once the sound device has closed (what
// the sound stack gives back when it closes: a reference beside the figure
// with --quiet), then the peak.
void title_memory(const Command& command, Samples& samples, const std::string& figure) {
    Session session(command);
    reach_start_prompt(session);
    session.pump_for(tunes_after_prompt);
    if (await_sound_device_closed(session, sound_close_limit)) {
        record_resident(session, samples, figure + ".after_sound");
    }
    record_memory_and_stop(session, samples, figure);
}

// The entries ldd lists for a program; nothing when ldd cannot be run.
std::optional<int> ldd_entries(const std::filesystem::path& program) {
    if (!std::filesystem::exists(program)) {
        return std::nullopt;
    }
    const std::string command = "ldd '" + program.string() + "' 2>/dev/null";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return std::nullopt;
    }
    int lines = 0;
    for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) {
        lines += c == '\n' ? 1 : 0;
    }
    return ::pclose(pipe) == 0 ? std::optional<int>(lines) : std::nullopt;
}

void record_libraries(const std::filesystem::path& program, Samples& samples,
                      const std::string& figure) {
    if (const auto entries = ldd_entries(program)) {
        samples.add(figure, *entries);
    }
}

}  // namespace

void bench_title_memory(const Settings& settings, Samples& samples) {
    title_memory(quilldrift_command(settings), samples, "memory.title.quilldrift");
    title_memory(quiet_quilldrift_command(settings), samples, "memory.title.quiet");
    if (const auto old = old_quilldrift_command(settings)) {
        title_memory(*old, samples, "memory.title.old");
    }
}

void bench_libraries(const Settings& settings, Samples& samples) {
    record_libraries(settings.build / "quilldrift", samples, "libraries.quilldrift");
    record_libraries(settings.build / "keyhaven", samples, "libraries.keyhaven");
    if (!settings.old_build.empty()) {
        record_libraries(settings.old_build / "quilldrift", samples, "libraries.old");
    }
    record_libraries("/usr/bin/gtypist", samples, "libraries.gtypist");
    record_libraries("/usr/games/typespeed", samples, "libraries.typespeed");
}

}  // namespace bench
