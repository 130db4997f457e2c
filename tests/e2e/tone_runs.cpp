// Prints the runs of sound in a raw recording (16-bit mono samples at
// 48000 Hz, as parec writes them), one a line: frequency in Hz, start and
// length in seconds. The sound-server test reads the title tune with it.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "sound_runs.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tone_runs RECORDING\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    std::vector<std::int16_t> samples;
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
        const auto low = static_cast<unsigned char>(bytes[at]);
        const auto high = static_cast<unsigned char>(bytes[at + 1]);
        samples.push_back(static_cast<std::int16_t>(low | high << 8));
    }
    for (const SoundRun& run : sound_runs(samples, 48000)) {
        std::printf("%.1f %.3f %.3f\n", run.frequency, run.start, run.length);
    }
    return 0;
}
