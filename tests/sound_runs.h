// Recorded sound as runs of tones: where each sound starts, how long it
// lasts and its pitch, read from 16-bit mono samples. The speaker tests and
// the sound-server test read what was played with it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

// One stretch of sound between silences in a recording.
struct SoundRun {
    double start;   // seconds
    double length;  // seconds
    double frequency;
};

// Runs of sound, split wherever the level stays under 5% of the loudest
// sample for a few samples: the fade between two tones reaches zero, while
// within a tone at most one sample at an edge of the wave is that low.
inline std::vector<SoundRun> sound_runs(const std::vector<std::int16_t>& samples, double rate) {
    int loudest = 0;
    for (const std::int16_t sample : samples) {
        loudest = std::max(loudest, std::abs(int{sample}));
    }
    const int quiet = loudest / 20;
    constexpr std::size_t split = 8;
    std::vector<SoundRun> runs;
    std::size_t i = 0;
    while (i < samples.size()) {
        while (i < samples.size() && std::abs(int{samples[i]}) <= quiet) {
            ++i;
        }
        if (i == samples.size()) {
            break;
        }
        const std::size_t first = i;
        std::size_t last = i;
        std::size_t first_crossing = 0;
        std::size_t last_crossing = 0;
        int crossings = 0;
        for (; i < samples.size() && i - last <= split; ++i) {
            if (std::abs(int{samples[i]}) > quiet) {
                last = i;
            }
            if (i > first && (samples[i] < 0) != (samples[i - 1] < 0)) {
                if (crossings++ == 0) {
                    first_crossing = i;
                }
                last_crossing = i;
            }
        }
        const double crossing_span = static_cast<double>(last_crossing - first_crossing);
        runs.push_back(SoundRun{static_cast<double>(first) / rate,
                                static_cast<double>(last - first + 1) / rate,
                                (crossings - 1) / 2.0 / (crossing_span / rate)});
    }
    return runs;
}
