// The benchmark's scripts. Each starts its own programs, files its samples
// under the figure names of the report and stops what it started; a script
// that cannot go on throws ScriptError.
#pragma once

#include <string>

#include "bench/session.h"
#include "bench/settings.h"
#include "bench/summary.h"

namespace bench {

// Spawn to first output byte and to the first complete title frame of the
// programs, the floor probes, a bare program and the peers, round by round.
void bench_start_up(const Settings& settings, Samples& samples);

// Key to echo, CPU and bytes per key, each beside a bare echo measured
// just before it.
void bench_echo_keystroke_check(const Settings& settings, Samples& samples);
void bench_echo_word_race(const Settings& settings, Samples& samples);
void bench_echo_keyhaven(const Settings& settings, Samples& samples);
// The keystroke check and the word race typed into quilldrift of the old
// build, when one was given.
void bench_old_echo(const Settings& settings, Samples& samples);

// The waits of quilldrift (start prompt, main menu, both races untouched,
// practice pause) with the real length of the untouched races.
void bench_quilldrift_waits(const Settings& settings, Samples& samples);
// keyhaven's go-on prompt and a practice line.
void bench_keyhaven_waits(const Settings& settings, Samples& samples);

// The pace of both Advanced races, untouched and then while a key comes
// every 50 ms.
void bench_pace_advanced(const Settings& settings, Samples& samples);
// The same with --no-history.
void bench_pace_advanced_without_recording(const Settings& settings, Samples& samples);
// The pace of both races for Beginning players, untouched.
void bench_pace_beginning(const Settings& settings, Samples& samples);
// The pace of both races untouched, while the caller keeps every core busy
void bench_pace_loaded(const Settings& settings, Samples& samples);

// `keyhaven --progress` on a database of 10,000 practice sessions.
void bench_progress_report(const Settings& settings, Samples& samples);
// `keyhaven --progress --class DIR` on 500 students' files of 200 sessions.
void bench_class_report(const Settings& settings, Samples& samples);

// keyhaven's peak resident set with a 1 GB practice file beside the one
// with the delivered file, filed as a note.
void bench_keyhaven_large_file(const Settings& settings, Samples& samples);

// The peers gtypist and typespeed, when installed: echo, idle cost and
// memory, filed under their names.
void bench_peers(const Settings& settings, Samples& samples);

// quilldrift's peak resident set through its title, and the old build's.
void bench_title_memory(const Settings& settings, Samples& samples);
// The shared libraries of the programs, the old build and the peers.
void bench_libraries(const Settings& settings, Samples& samples);

// The reference of the pace: the step ratios of a bare 20 ms timer
// observed as the races are (filed as `figure`).
void bench_reference_timer(const Settings& settings, Samples& samples, const std::string& figure);

}  // namespace bench
