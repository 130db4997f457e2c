// The quiet choice (--quiet): no tone and no terminal bell, where the real
// speaker would ring the bell for want of an audio device.
#include "console/terminal/sound_choice.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <thread>

#include "console/speaker.h"

namespace console {
namespace {

TEST(SoundChoice, QuietRingsNoBellWhereTonesWould) {
    // A sound library configuration that names no device, so that no
    // device opens here even on a machine with one.
    ::setenv("ALSA_CONFIG_PATH", "/nonexistent", 1);
    TuneSettings settings;
    const auto tune = parse_note_string("MB ABC", settings);
    for (const Sound sound : {Sound::tones, Sound::quiet}) {
        SCOPED_TRACE(sound == Sound::quiet ? "quiet" : "tones");
        int bells = 0;
        auto speaker = speaker_for(sound, [&] { ++bells; });
        speaker->queue({beep_tone()});
        speaker->queue(tune);
        // The device is tried on the speaker's own thread; the back end's
        // waits look in until the try has ended.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (speaker->close_due() != SpeakerDevice::Time::max() &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_until(std::min(speaker->close_due(), deadline));
            speaker->close_if_due(std::chrono::steady_clock::now());
        }
        speaker->silence();
        EXPECT_EQ(bells, sound == Sound::quiet ? 0 : 1);
        if (sound == Sound::quiet) {
            EXPECT_EQ(speaker->close_due(), SpeakerDevice::Time::max()) << "a device to close";
        }
    }
}

}  // namespace
}  // namespace console
