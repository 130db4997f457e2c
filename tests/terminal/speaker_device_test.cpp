// The speaker on SDL audio: what the disk driver records of a beep and a
// tune, the device open only while there is sound, the dummy driver, the
// bell when no driver opens, and a quiet terminal while the audio system
// starts.
#include "console/terminal/speaker_device.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "console/terminal/square_wave.h"

namespace console {
namespace {

namespace fs = std::filesystem;
using std::chrono::steady_clock;

constexpr double disk_rate = 48000;  // the rate asked for, which the disk driver keeps

fs::path temporary_file(const std::string& name) {
    return fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()) + ".raw");
}

// One stretch of sound between silences in a recording.
struct SoundRun {
    double start;   // seconds
    double length;  // seconds
    double frequency;
};

// Runs of sound, split wherever the level stays under 5% of the loudest
// sample for a few samples: the fade between two tones reaches zero, while
// within a tone at most one sample at an edge of the wave is that low.
std::vector<SoundRun> sound_runs(const std::vector<std::int16_t>& samples) {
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
        runs.push_back(SoundRun{static_cast<double>(first) / disk_rate,
                                static_cast<double>(last - first + 1) / disk_rate,
                                (crossings - 1) / 2.0 / (crossing_span / disk_rate)});
    }
    return runs;
}

std::vector<std::int16_t> read_samples(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    std::vector<std::int16_t> samples(bytes.size() / sizeof(std::int16_t));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(std::int16_t));
    return samples;
}

// Waits until the recording holds `length` of sound, or a deadline passes.
void wait_for_recording(const fs::path& path, double length) {
    const auto wanted = static_cast<std::uintmax_t>(length * disk_rate * sizeof(std::int16_t));
    const auto deadline = steady_clock::now() + std::chrono::seconds(10);
    std::error_code ignored;
    while (steady_clock::now() < deadline && fs::file_size(path, ignored) < wanted) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

TEST(SpeakerDevice, DiskDriverRecordsTheBeepAndTheTuneAtTimerPitches) {
    const fs::path recording = temporary_file("speaker-disk");
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    // 2 ms for each buffer of about 11 ms: the recording runs five times
    // faster than the sound would.
    ::setenv("SDL_DISKAUDIODELAY", "2", 1);
    int bells = 0;
    {
        auto speaker = open_speaker([&] { ++bells; });
        TuneSettings settings;
        speaker->queue({beep_tone()});
        speaker->queue(parse_note_string("MB L8 ABC", settings));
        // 0.22 s of beep, 0.75 s of notes, and some silence after them.
        wait_for_recording(recording, 1.3);
    }
    const auto runs = sound_runs(read_samples(recording));
    fs::remove(recording);
    EXPECT_EQ(bells, 0);

    struct Expected {
        double frequency;
        double length;
    };
    // L8 notes last 0.25 s and sound 7/8 of it.
    const Expected expected[] = {{timer_frequency(800), 0.22},
                                 {timer_frequency(1760), 0.21875},
                                 {timer_frequency(1976), 0.21875},
                                 {timer_frequency(1047), 0.21875}};
    ASSERT_EQ(runs.size(), std::size(expected));
    for (std::size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(runs[i].frequency, expected[i].frequency, expected[i].frequency * 0.01);
        EXPECT_NEAR(runs[i].length, expected[i].length, expected[i].length * 0.03);
    }
    // Each note starts a quarter second after the one before; the first
    // straight after the beep.
    EXPECT_NEAR(runs[1].start - runs[0].start, 0.22, 0.005);
    EXPECT_NEAR(runs[2].start - runs[1].start, 0.25, 0.005);
    EXPECT_NEAR(runs[3].start - runs[2].start, 0.25, 0.005);
}

// Sets the disk driver up to record into `recording`, spending `delay_ms`
// on each buffer of about 11 ms.
void record_on_disk(const fs::path& recording, const char* delay_ms) {
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    ::setenv("SDL_DISKAUDIODELAY", delay_ms, 1);
}

TEST(SpeakerDevice, DeviceClosesOnceTheQueueHasPlayedOutAndTheGraceHasPassed) {
    const fs::path recording = temporary_file("speaker-close");
    record_on_disk(recording, "2");
    auto speaker = open_speaker([] {});
    EXPECT_EQ(speaker->close_due(), SpeakerDevice::Time::max()) << "opened before any tone";

    const auto queued_at = steady_clock::now();
    speaker->queue({beep_tone()});
    const SpeakerDevice::Time due = speaker->close_due();
    // The beep's 0.22 s, then a grace of 2 s.
    EXPECT_GE(due - queued_at, std::chrono::milliseconds(2210));
    EXPECT_LT(due - queued_at, std::chrono::milliseconds(2300));
    wait_for_recording(recording, 0.3);

    speaker->close_if_due(due - std::chrono::milliseconds(1));
    EXPECT_EQ(speaker->close_due(), due) << "closed before the grace was over";
    speaker->close_if_due(due);
    EXPECT_EQ(speaker->close_due(), SpeakerDevice::Time::max()) << "left open";

    // The next tone opens the device again, and sounds.
    fs::remove(recording);
    speaker->queue({beep_tone()});
    EXPECT_NE(speaker->close_due(), SpeakerDevice::Time::max());
    wait_for_recording(recording, 0.3);
    speaker.reset();
    const auto runs = sound_runs(read_samples(recording));
    fs::remove(recording);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_NEAR(runs[0].frequency, timer_frequency(800), 8);
}

// 10,000 beeps at once: the synthesiser takes 512 of them, about two
// minutes, and the device closes when those have played.
TEST(SpeakerDevice, CloseTimeCountsOnlyTheTonesTheSynthesiserTook) {
    const fs::path recording = temporary_file("speaker-flood");
    record_on_disk(recording, "2");
    auto speaker = open_speaker([] {});
    const auto queued_at = steady_clock::now();
    speaker->queue(std::vector<Tone>(10000, beep_tone()));
    const auto taken = std::chrono::duration_cast<steady_clock::duration>(
        Seconds{beep_length * SquareWave::capacity});
    EXPECT_LT(speaker->close_due() - queued_at, taken + std::chrono::milliseconds(2100));
    speaker.reset();
    fs::remove(recording);
}

TEST(SpeakerDevice, DeviceStaysOpenWhileTheQueueStillPlays) {
    const fs::path recording = temporary_file("speaker-behind");
    // 100 ms for each buffer of about 11 ms: the beep takes two seconds to play.
    record_on_disk(recording, "100");
    auto speaker = open_speaker([] {});
    speaker->queue({beep_tone()});
    const SpeakerDevice::Time due = speaker->close_due();
    speaker->close_if_due(due);
    EXPECT_GT(speaker->close_due(), due) << "closed with the beep still playing";
    speaker.reset();
    fs::remove(recording);
}

TEST(SpeakerDevice, DummyDriverOpensAndQueueReturnsAtOnce) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    int bells = 0;
    auto speaker = open_speaker([&] { ++bells; });
    TuneSettings settings;
    const auto tune = parse_note_string("MB ABC BCA FGE GFE ABC", settings);
    const auto start = steady_clock::now();
    speaker->queue(tune);
    speaker->queue({beep_tone()});
    EXPECT_LT(steady_clock::now() - start, std::chrono::milliseconds(50));
    speaker->silence();
    EXPECT_EQ(bells, 0);
}

TEST(SpeakerDevice, WithoutAnAudioDriverBeepsRingTheBellAndNotesAreSilent) {
    ::setenv("SDL_AUDIODRIVER", "nonexistent", 1);
    int bells = 0;
    auto speaker = open_speaker([&] { ++bells; });
    TuneSettings settings;
    speaker->queue(parse_note_string("A", settings));
    EXPECT_EQ(bells, 0);
    speaker->queue({beep_tone()});
    EXPECT_EQ(bells, 1);
    speaker->silence();
}

// Opening the speaker with standard error caught in a file.
std::string error_output_of_opening(const char* driver) {
    ::setenv("SDL_AUDIODRIVER", driver, 1);
    ::setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    const fs::path caught = temporary_file("speaker-stderr");
    const int saved = ::dup(STDERR_FILENO);
    const int file = ::open(caught.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(file, STDERR_FILENO);
    ::close(file);
    // The device is opened for the first tone and closed with the speaker.
    open_speaker([] {})->queue({beep_tone()});
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    std::ifstream in(caught);
    std::string text{std::istreambuf_iterator<char>(in), {}};
    fs::remove(caught);
    return text;
}

TEST(SpeakerDevice, NoLibraryMessageReachesTheTerminal) {
    // ALSA with no sound card lists its failures on standard error; the disk
    // driver announces itself through SDL's log.
    for (const char* driver : {"alsa", "disk", "nonexistent"}) {
        SCOPED_TRACE(driver);
        EXPECT_EQ(error_output_of_opening(driver), "");
    }
}

}  // namespace
}  // namespace console
