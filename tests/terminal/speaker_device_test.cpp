// The speaker on the sound device: the samples a device is given for a beep
// and a tune, the device opened on the speaker's thread and closed once the
// queue has played out, the bell when no device opens, and ALSA's library
// loaded at run time with the device, unloaded with it and kept quiet.
#include "console/terminal/speaker_device.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "../support/temp_folder.h"
#include "console/terminal/square_wave.h"
#include "sound_runs.h"

namespace console {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using std::chrono::steady_clock;

constexpr double rate = 48000;  // the speaker's sample rate

// In a folder of the test program's own, removed when the program ends.
fs::path temporary_file(const std::string& name) {
    static const struct Folder {
        fs::path path = test_support::unique_temp_folder("speaker-test");
        ~Folder() {
            std::error_code ignored;
            fs::remove_all(path, ignored);
        }
    } folder;
    return folder.path / (name + ".raw");
}

// Waits up to a deadline for `ready` to hold.
template <typename Condition>
bool eventually(Condition ready) {
    const auto deadline = steady_clock::now() + 10s;
    while (!ready()) {
        if (steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

// A sound device in memory: it keeps every sample written, plays as fast
// as it is written to, and can be held shut (a write then waits until it
// is let go), as a device that falls behind.
class FakeDevice {
  public:
    StreamOpener opener() {
        return [this](int sample_rate) -> std::unique_ptr<PcmStream> {
            const std::lock_guard lock(m_mutex);
            m_rate = sample_rate;
            m_opener_thread = std::this_thread::get_id();
            ++m_opened;
            return std::make_unique<Stream>(*this);
        };
    }

    void hold() {
        const std::lock_guard lock(m_mutex);
        m_held = true;
    }
    void let_go() {
        {
            const std::lock_guard lock(m_mutex);
            m_held = false;
        }
        m_released.notify_all();
    }

    std::vector<std::int16_t> samples() {
        const std::lock_guard lock(m_mutex);
        return m_samples;
    }
    int opened() {
        const std::lock_guard lock(m_mutex);
        return m_opened;
    }
    int closed() {
        const std::lock_guard lock(m_mutex);
        return m_closed;
    }
    int drains() {
        const std::lock_guard lock(m_mutex);
        return m_drains;
    }
    int sample_rate() {
        const std::lock_guard lock(m_mutex);
        return m_rate;
    }
    std::thread::id opener_thread() {
        const std::lock_guard lock(m_mutex);
        return m_opener_thread;
    }

  private:
    class Stream final : public PcmStream {
      public:
        explicit Stream(FakeDevice& device) : m_device(device) {}
        ~Stream() override {
            const std::lock_guard lock(m_device.m_mutex);
            ++m_device.m_closed;
        }
        Stream(const Stream&) = delete;
        Stream& operator=(const Stream&) = delete;

        bool write(std::span<const std::int16_t> samples) override {
            std::unique_lock lock(m_device.m_mutex);
            m_device.m_released.wait(lock, [this] { return !m_device.m_held; });
            m_device.m_samples.insert(m_device.m_samples.end(), samples.begin(), samples.end());
            return true;
        }
        void drain() override {
            const std::lock_guard lock(m_device.m_mutex);
            ++m_device.m_drains;
        }
        void drop() override {}

      private:
        FakeDevice& m_device;
    };

    std::mutex m_mutex;
    std::condition_variable m_released;
    std::vector<std::int16_t> m_samples;
    bool m_held = false;
    int m_rate = 0;
    int m_opened = 0;
    int m_closed = 0;
    int m_drains = 0;
    std::thread::id m_opener_thread;
};

std::vector<Tone> notes(const char* note_string) {
    TuneSettings settings;
    return parse_note_string(note_string, settings);
}

// The beep and "L8 ABC" queued at once: a device that takes samples as fast
// as they come would otherwise be given the beep, and silence after it,
// before the notes are queued.
std::vector<Tone> beep_then_l8_abc() {
    std::vector<Tone> tones = {beep_tone()};
    const std::vector<Tone> tune = notes("MB L8 ABC");
    tones.insert(tones.end(), tune.begin(), tune.end());
    return tones;
}

// A beep, then "L8 ABC" behind it, as the runs of sound the device is given.
void expect_beep_then_l8_abc(const std::vector<SoundRun>& runs) {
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

TEST(SpeakerDevice, DeviceIsGivenTheBeepAndTheTuneAtTimerPitches) {
    FakeDevice device;
    int bells = 0;
    {
        auto speaker = open_speaker([&] { ++bells; }, device.opener());
        speaker->queue(beep_then_l8_abc());
        // 0.22 s of beep and 0.75 s of notes, then the device plays out.
        ASSERT_TRUE(eventually([&] { return device.drains() > 0; }));
    }
    EXPECT_EQ(device.sample_rate(), rate);
    EXPECT_EQ(bells, 0);
    expect_beep_then_l8_abc(sound_runs(device.samples(), rate));
}

// Loading the sound library and opening a device take milliseconds that no
// frame may wait for.
TEST(SpeakerDevice, DeviceOpensOnTheSpeakersOwnThreadAndQueueReturnsAtOnce) {
    FakeDevice device;
    device.hold();
    auto speaker = open_speaker([] {}, device.opener());
    EXPECT_EQ(device.opened(), 0) << "opened before any tone";
    speaker->queue(notes("MB ABC BCA FGE GFE ABC"));
    speaker->queue({beep_tone()});
    ASSERT_TRUE(eventually([&] { return device.opened() == 1; }));
    EXPECT_NE(device.opener_thread(), std::this_thread::get_id());
    speaker->silence();
    device.let_go();
}

TEST(SpeakerDevice, DeviceClosesOnceTheQueueHasPlayedOutAndTheGraceHasPassed) {
    FakeDevice device;
    auto speaker = open_speaker([] {}, device.opener());
    EXPECT_EQ(speaker->close_due(), SpeakerDevice::Time::max()) << "open before any tone";

    const auto queued_at = steady_clock::now();
    speaker->queue({beep_tone()});
    ASSERT_TRUE(eventually([&] { return device.drains() == 1; }));
    // Once open: the beep's 0.22 s, then a grace of 2 s.
    const SpeakerDevice::Time due = speaker->close_due();
    EXPECT_GE(due - queued_at, 2210ms);
    EXPECT_LT(due - queued_at, 2300ms);

    speaker->close_if_due(due - 1ms);
    EXPECT_EQ(speaker->close_due(), due) << "closed before the grace was over";
    EXPECT_EQ(device.closed(), 0);
    speaker->close_if_due(due);
    EXPECT_EQ(speaker->close_due(), SpeakerDevice::Time::max()) << "left open";
    EXPECT_EQ(device.closed(), 1);

    // The next tone opens the device again, and sounds.
    speaker->queue({beep_tone()});
    ASSERT_TRUE(eventually([&] { return device.drains() == 2; }));
    EXPECT_EQ(device.opened(), 2);
    const auto runs = sound_runs(device.samples(), rate);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_NEAR(runs[1].frequency, timer_frequency(800), 8);
}

TEST(SpeakerDevice, DeviceStaysOpenWhileTheQueueStillPlays) {
    FakeDevice device;
    device.hold();
    auto speaker = open_speaker([] {}, device.opener());
    speaker->queue({beep_tone()});
    ASSERT_TRUE(eventually([&] { return device.opened() == 1; }));
    ASSERT_TRUE(eventually([&] { return speaker->close_due() > steady_clock::now() + 1s; }));
    const SpeakerDevice::Time due = speaker->close_due();
    speaker->close_if_due(due);
    EXPECT_GT(speaker->close_due(), due) << "closed with the beep still playing";
    EXPECT_EQ(device.closed(), 0);
    device.let_go();
}

// 10,000 beeps at once: the synthesiser takes 512 of them, about two
// minutes, and the device closes when those have played.
TEST(SpeakerDevice, CloseTimeCountsOnlyTheTonesTheSynthesiserTook) {
    FakeDevice device;
    device.hold();
    auto speaker = open_speaker([] {}, device.opener());
    const auto queued_at = steady_clock::now();
    speaker->queue(std::vector<Tone>(10000, beep_tone()));
    ASSERT_TRUE(eventually([&] { return device.opened() == 1; }));
    ASSERT_TRUE(eventually([&] { return speaker->close_due() > steady_clock::now() + 1s; }));
    const auto taken = std::chrono::duration_cast<steady_clock::duration>(
        Seconds{beep_length * SquareWave::capacity});
    EXPECT_LT(speaker->close_due() - queued_at, taken + 2100ms);
    speaker->silence();
    device.let_go();
}

// The beep that was queued while the device was tried rings the bell too.
TEST(SpeakerDevice, WhenNoDeviceOpensBeepsRingTheBellAndNotesAreSilent) {
    int bells = 0;
    auto speaker = open_speaker([&] { ++bells; }, [](int) { return nullptr; });
    speaker->queue(notes("A"));
    speaker->queue({beep_tone()});
    ASSERT_TRUE(eventually([&] {
        speaker->close_if_due(std::max(speaker->close_due(), steady_clock::now()));
        return speaker->close_due() == SpeakerDevice::Time::max();
    }));
    EXPECT_EQ(bells, 1);
    speaker->queue(notes("A"));
    EXPECT_EQ(bells, 1);
    speaker->queue({beep_tone()});
    EXPECT_EQ(bells, 2);
    speaker->silence();
}

// --- ALSA's library, loaded at run time ----------------------------------------

// A configuration of ALSA's library of the test's own, in place of the
// machine's: its default device is `device`.
class AlsaConfiguration {
  public:
    // Each in a file of its own: ALSA reads its configuration again only
    // when the files it names change.
    explicit AlsaConfiguration(const std::string& device)
        : m_path(temporary_file("alsa-config-" + std::to_string(s_count++))) {
        std::ofstream(m_path) << "pcm.!default " << device << "\n";
        ::setenv("ALSA_CONFIG_PATH", m_path.c_str(), 1);
    }
    ~AlsaConfiguration() {
        ::unsetenv("ALSA_CONFIG_PATH");
        fs::remove(m_path);
    }
    AlsaConfiguration(const AlsaConfiguration&) = delete;
    AlsaConfiguration& operator=(const AlsaConfiguration&) = delete;

  private:
    static inline int s_count = 0;
    fs::path m_path;
};

std::vector<std::int16_t> read_samples(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    std::vector<std::int16_t> samples(bytes.size() / sizeof(std::int16_t));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(std::int16_t));
    return samples;
}

// ALSA's file device writes what it is given to a file and passes it on to
// a device that takes samples as fast as they come.
TEST(SoundLibrary, AlsaPlaysTheBeepAndTheTuneOnItsDefaultDevice) {
    const fs::path recording = temporary_file("alsa-recording");
    const AlsaConfiguration alsa("{ type file slave.pcm { type null } file \"" +
                                 recording.string() + "\" format raw }");
    {
        auto speaker = open_speaker([] { ADD_FAILURE() << "the bell rang"; });
        speaker->queue(beep_then_l8_abc());
        ASSERT_TRUE(eventually([&] {
            std::error_code missing;
            const auto size = fs::file_size(recording, missing);
            return !missing && static_cast<double>(size) >= 0.97 * rate * sizeof(std::int16_t);
        }));
    }
    expect_beep_then_l8_abc(sound_runs(read_samples(recording), rate));
    fs::remove(recording);
}

bool alsa_is_loaded() {
    void* handle = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD);
    if (handle != nullptr) {
        ::dlclose(handle);
    }
    return handle != nullptr;
}

// Regression: the library and the plugins it loads (some twenty libraries
// for a desktop's sound server) stayed loaded for the run once a tone had
// played. A closed stream now unloads them, and the next one loads them
// again and plays.
TEST(SoundLibrary, ClosingTheStreamUnloadsTheLibraryAndTheNextOnePlays) {
    if (alsa_is_loaded()) {
        GTEST_SKIP() << "ALSA's library was loaded before the test";
    }
    const std::vector<std::int16_t> samples(4800, 1000);
    for (const char* name : {"first", "second"}) {
        SCOPED_TRACE(name);
        const fs::path recording = temporary_file(std::string("alsa-stream-") + name);
        const AlsaConfiguration alsa("{ type file slave.pcm { type null } file \"" +
                                     recording.string() + "\" format raw }");
        {
            const std::unique_ptr<PcmStream> stream = open_pcm_stream(static_cast<int>(rate));
            ASSERT_NE(stream, nullptr);
            EXPECT_TRUE(alsa_is_loaded());
            EXPECT_TRUE(stream->write(samples));
            stream->drain();
        }
        EXPECT_FALSE(alsa_is_loaded());
        EXPECT_EQ(read_samples(recording), samples);
        fs::remove(recording);
    }
}

// Opening with standard error caught in a file.
std::string error_output_of_opening(const std::string& device) {
    const AlsaConfiguration alsa(device);
    const fs::path caught = temporary_file("speaker-stderr");
    const int saved = ::dup(STDERR_FILENO);
    const int file = ::open(caught.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(file, STDERR_FILENO);
    ::close(file);
    const bool opened = open_pcm_stream(static_cast<int>(rate)) != nullptr;
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    EXPECT_FALSE(opened);
    std::ifstream in(caught);
    std::string text{std::istreambuf_iterator<char>(in), {}};
    fs::remove(caught);
    return text;
}

TEST(SoundLibrary, DeviceThatDoesNotOpenSaysNothingOnStandardError) {
    // A sound card that is not there, a plugin that is not installed.
    for (const char* device : {"{ type hw card 99 }", "{ type no_such_plugin }"}) {
        SCOPED_TRACE(device);
        EXPECT_EQ(error_output_of_opening(device), "");
    }
}

}  // namespace
}  // namespace console
