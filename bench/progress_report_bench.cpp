// `keyhaven --progress` on a database of 10,000 practice sessions: from the
// spawn of the program to the report's last byte on an 80x25 terminal, the
// program's start, SQLite's loading, the queries and the drawing included.
// The probe fills the database once per run in a folder of the
// benchmark's own.
#include <unistd.h>

#include <filesystem>

#include "bench/benches.h"
#include "bench/session.h"

namespace bench {

namespace {

namespace fs = std::filesystem;

constexpr int database_sessions = 10000;
constexpr auto fill_limit = std::chrono::seconds(300);
constexpr auto report_limit = std::chrono::seconds(10);

fs::path probe(const Settings& settings) {
    return fs::absolute(settings.build / "bench" / "progress_report_probe");
}

fs::path keyhaven(const Settings& settings) {
    return fs::absolute(settings.build / "keyhaven");
}

// The probe in a terminal of its own, run to its end; the arrival of its
// last byte, if it wrote any.
std::optional<TimePoint> run_to_end(std::optional<Session>& session, const Command& command,
                                    Duration limit) {
    session.emplace(command);
    return session->wait_quiet(limit, limit);
}

}  // namespace

void bench_progress_report(const Settings& settings, Samples& samples) {
    const fs::path state =
        fs::temp_directory_path() / ("progress-bench-" + std::to_string(::getpid()));
    const fs::path file = state / "typing-tutors" / "progress.db";
    fs::remove_all(state);
    fs::create_directories(file.parent_path());
    const std::vector<std::string> environment = {"TERM=xterm-256color", "LANG=C.UTF-8",
                                                  "LC_ALL=C.UTF-8",
                                                  "XDG_STATE_HOME=" + state.string()};
    std::optional<Session> session;
    run_to_end(
        session,
        {{probe(settings).string(), "fill", file.string(), std::to_string(database_sessions)},
         state,
         environment},
        fill_limit);
    for (int i = 0; i < settings.start_ups; ++i) {
        const auto end =
            run_to_end(session, {{keyhaven(settings).string(), "--progress"}, state, environment},
                       report_limit);
        if (!end || !session->screen().contains("Most frequent confusions")) {
            fs::remove_all(state);
            throw ScriptError("no complete report:\n" + session->screen_dump());
        }
        samples.add("progress.report", milliseconds_between(session->process().spawned_at(), *end));
    }
    fs::remove_all(state);
}

}  // namespace bench
