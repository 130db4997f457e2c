// The benchmark's arguments and the commands it starts.
#include "bench/settings.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string_view>

namespace bench {

namespace {

// The first call also creates the state folder, as state_folder() makes it on demand.
std::vector<std::string> program_environment() {
    return {
        "TERM=xterm-256color",
        "LANG=C.UTF-8",
        "LC_ALL=C.UTF-8",
        "XDG_STATE_HOME=" + state_folder().string(),
    };
}

void print_usage(const char* program) {
    std::cerr << "usage: " << program
              << " BUILD_DIR [--quick] [--runs N] [--only SCRIPT] [--old OLD_BUILD_DIR]\n";
}

// One run (the echo scripts three), short idle windows and races cut short.
void make_quick(Settings& settings) {
    // Sets echo_runs nowhere: parse_arguments derives it from runs once all arguments are read.
    settings.quick = true;
    settings.runs = 1;
    settings.echo_keys = 100;
    settings.start_ups = 3;
    settings.start_up_rounds = 15;
    settings.idle_length = std::chrono::seconds(3);
    settings.race_window = std::chrono::seconds(4);
    settings.full_races = false;
}

Command program_command(const Settings& settings, const std::string& name,
                        Recording recording = Recording::on) {
    // The path is made absolute because the program starts in its own folder, where a relative
    // build path would no longer lead to it.
    const std::filesystem::path program = std::filesystem::absolute(settings.build / name);
    std::vector<std::string> arguments{program.string()};
    if (recording == Recording::off) {
        arguments.emplace_back("--no-history");
    }
    return Command{std::move(arguments), program.parent_path(), program_environment()};
}

}  // namespace

// Returns nothing after printing the usage when an argument is unknown, lacks its value or is a
// second build folder, or when the final settings do not hold up.
std::optional<Settings> parse_arguments(int argc, char** argv) {
    Settings settings;
    // Kept apart from settings.runs so that --runs wins over --quick in either order: "--runs 5
    // --quick" and "--quick --runs 5" both give 5.
    std::optional<int> runs;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--quick") {
            make_quick(settings);
        } else if (argument == "--runs" && i + 1 < argc) {
            // Text that is not a number becomes 0 here and is turned down by the runs < 1 test
            // below.
            runs = std::atoi(argv[++i]);
        } else if (argument == "--only" && i + 1 < argc) {
            settings.only = argv[++i];
        } else if (argument == "--old" && i + 1 < argc) {
            settings.old_build = argv[++i];
        } else if (settings.build.empty() && !argument.starts_with("-")) {
            settings.build = argument;
        } else {
            print_usage(argv[0]);
            return std::nullopt;
        }
    }
    if (runs) {
        settings.runs = *runs;
    }
    // Must follow the final value of runs: 1 run gives 3 echo runs, 8 runs give 8.
    settings.echo_runs = std::max(settings.runs, 3);
    if (settings.build.empty() || settings.runs < 1) {
        print_usage(argv[0]);
        return std::nullopt;
    }
    return settings;
}

Command quilldrift_command(const Settings& settings, Recording recording) {
    return program_command(settings, "quilldrift", recording);
}

Command keyhaven_command(const Settings& settings, Recording recording) {
    return program_command(settings, "keyhaven", recording);
}

// Nothing comes back when --old was not given or its folder holds no quilldrift, so callers can
// leave the comparison out.
std::optional<Command> old_quilldrift_command(const Settings& settings) {
    if (settings.old_build.empty() || !std::filesystem::exists(settings.old_build / "quilldrift")) {
        return std::nullopt;
    }
    // Only the build folder changes in the copy; program_command then finds the old program by the
    // same rules as the new one.
    Settings old = settings;
    old.build = settings.old_build;
    return program_command(old, "quilldrift");
}

namespace {

// A peer is run from the folder of the benchmark's build, so that whatever
// it writes stays there.
std::optional<Command> peer_command(const Settings& settings, std::vector<std::string> arguments) {
    // The first argument has to be the program's full path, as it is tested as a file and not
    // looked up in PATH. A peer that is not installed gives nothing.
    if (!std::filesystem::exists(arguments.front())) {
        return std::nullopt;
    }
    return Command{std::move(arguments), std::filesystem::absolute(settings.build),
                   program_environment()};
}

}  // namespace

std::optional<Command> gtypist_command(const Settings& settings,
                                       const std::filesystem::path& drill_file) {
    return peer_command(settings, {"/usr/bin/gtypist", "--quiet", drill_file.string()});
}

std::optional<Command> typespeed_command(const Settings& settings) {
    return peer_command(settings, {"/usr/games/typespeed"});
}

Command quiet_quilldrift_command(const Settings& settings) {
    Command command = quilldrift_command(settings);
    command.arguments.emplace_back("--quiet");
    return command;
}

// The probes lie beside pty_bench in the build folder.
Command floor_probe_command(const Settings& settings, Floor floor) {
    // The link names the running executable, so the probes are found whatever the current folder
    // or settings.build is.
    const std::filesystem::path here =
        std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const char* name = floor == Floor::c ? "floor_probe_c" : "floor_probe_cpp";
    return Command{
        {(here / name).string()}, std::filesystem::absolute(settings.build), program_environment()};
}

Command bare_program_command(const Settings& settings) {
    // Prints one letter and ends, with an empty environment.
    return Command{{"/bin/echo", "Q"}, std::filesystem::absolute(settings.build), {}};
}

// Raw mode without echo stops the terminal from returning keys itself, so each byte that comes
// back has passed through cat. R is printed only after stty has finished, which makes it the sign
// that keys may be sent; exec puts cat in the shell's place.
Command bare_echo_command(const Settings& settings) {
    return Command{{"/bin/sh", "-c", "stty raw -echo; printf R; exec cat"},
                   std::filesystem::absolute(settings.build),
                   program_environment()};
}

// The folder is made once, on the first call, and the same path is returned from then on. The
// process id in its name keeps benchmarks running side by side apart.
const std::filesystem::path& state_folder() {
    static const std::filesystem::path folder = [] {
        const auto path = std::filesystem::temp_directory_path() /
                          ("typing-tutors-bench-state-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

// Call it last: state_folder() keeps its path but does not create the folder a second time. A
// removal that fails is passed over without an exception.
void remove_state_folder() {
    std::error_code ignored;
    std::filesystem::remove_all(state_folder(), ignored);
}

}  // namespace bench
