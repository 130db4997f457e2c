// How long and how often the benchmark measures, and the commands it runs:
// the two programs from the build folder (where SCORE.DTA and keyhaven.fil
// lie), with their progress recorded or not, quilldrift of an old build,
// the peers and a bare echo, each in a terminal of 80x25. The programs
// record into a database of the benchmark's own, never the user's. Sound goes wherever the
// environment sends it: bench/run starts a PulseAudio server of its own for the run.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "bench/pty_process.h"
#include "progress/progress_log.h"

namespace bench {

struct Settings {
    std::filesystem::path build;
    int runs = 3;
    bool quick = false;
    int echo_keys = 120;  // measured keys per kind of echo and run
    int start_ups = 5;    // spawns per program and run of the reports' figures
    // Rounds of start-ups per run, each round every program, probe and peer
    // once.
    int start_up_rounds = 5;
    // Runs of the echo scripts: their targets are judged on the median of at
    // least three runs.
    int echo_runs = 3;
    Duration idle_length = std::chrono::seconds(10);
    Duration race_window = std::chrono::seconds(6);  // fall steps timed per race and kind
    bool full_races = true;                          // also time whole races (30 s each)
    std::string only;                                // runs only the scripts whose name holds this
    std::filesystem::path old_build;                 // the programs as they were, to compare with
};

// Reads "BUILD [--quick] [--runs N] [--only TEXT] [--old OLD_BUILD]"; nothing (after a
// usage message) when the arguments make no sense.
std::optional<Settings> parse_arguments(int argc, char** argv);

using progress::Recording;

// Recording::off starts the program with --no-history.
Command quilldrift_command(const Settings& settings, Recording recording = Recording::on);
Command keyhaven_command(const Settings& settings, Recording recording = Recording::on);
// quilldrift started with --quiet: no tones, so no sound library.
Command quiet_quilldrift_command(const Settings& settings);
// The floor probes (bench/probe/floor_probe.*): a C and a C++ program that
// paint quilldrift's first title frame and nothing more.
enum class Floor { c, cpp };
Command floor_probe_command(const Settings& settings, Floor floor);
// /bin/echo: a program that starts and writes at once.
Command bare_program_command(const Settings& settings);
// quilldrift of the old build, when one was given.
std::optional<Command> old_quilldrift_command(const Settings& settings);

// The peers the programs are measured beside, when they are installed:
// gtypist on a drill of `drill_file`, and typespeed.
std::optional<Command> gtypist_command(const Settings& settings,
                                       const std::filesystem::path& drill_file);
std::optional<Command> typespeed_command(const Settings& settings);
// `stty raw -echo; exec cat`: what the terminal itself costs an echo. It
// writes "R" once it is ready.
Command bare_echo_command(const Settings& settings);

// The folder of the programs' progress database for this run, and its
// removal at the end.
const std::filesystem::path& state_folder();
void remove_state_folder();

}  // namespace bench
