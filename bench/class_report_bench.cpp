// `keyhaven --progress --class DIR` on a class of 500 students' files of 200
// sessions each: from the spawn of the program to the report's last byte
// on an 80x25 terminal, the program's start, SQLite's loading, the reading
// of every file and the drawing included. The probe fills the folder once
// per run, in a folder of the benchmark's own.
#include <unistd.h>

#include <filesystem>

#include "bench/benches.h"
#include "bench/session.h"

namespace bench {

namespace {

namespace fs = std::filesystem;

constexpr int class_students = 500;
constexpr int student_sessions = 200;
constexpr auto fill_limit = std::chrono::seconds(300);
constexpr auto report_limit = std::chrono::seconds(20);

std::optional<TimePoint> run_to_end(std::optional<Session>& session, const Command& command,
                                    Duration limit) {
    session.emplace(command);
    return session->wait_quiet(limit, limit);
}

}  // namespace

void bench_class_report(const Settings& settings, Samples& samples) {
    const fs::path root = fs::temp_directory_path() / ("class-bench-" + std::to_string(::getpid()));
    const fs::path folder = root / "class";
    fs::remove_all(root);
    fs::create_directories(folder);
    const std::vector<std::string> environment = {"TERM=xterm-256color", "LANG=C.UTF-8",
                                                  "LC_ALL=C.UTF-8",
                                                  "XDG_STATE_HOME=" + (root / "state").string()};
    std::optional<Session> session;
    run_to_end(session,
               {{fs::absolute(settings.build / "bench" / "class_report_probe").string(), "fill",
                 folder.string(), std::to_string(class_students), std::to_string(student_sessions)},
                root,
                environment},
               fill_limit);
    for (int i = 0; i < settings.start_ups; ++i) {
        const auto end = run_to_end(session,
                                    {{fs::absolute(settings.build / "keyhaven").string(),
                                      "--progress", "--class", folder.string()},
                                     root,
                                     environment},
                                    report_limit);
        if (!end || !session->screen().contains("streak: days in a row")) {
            fs::remove_all(root);
            throw ScriptError("no complete class report:\n" + session->screen_dump());
        }
        samples.add("class.report", milliseconds_between(session->process().spawned_at(), *end));
    }
    fs::remove_all(root);
}

}  // namespace bench
