// The quiet choice (--quiet): no tone and no terminal bell, where the real
// speaker would ring the bell for want of an audio device.
#include "console/terminal/sound_choice.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "console/speaker.h"

namespace console {
namespace {

TEST(SoundChoice, QuietRingsNoBellWhereTonesWould) {
    ::setenv("SDL_AUDIODRIVER", "nonexistent", 1);
    TuneSettings settings;
    const auto tune = parse_note_string("MB ABC", settings);
    for (const Sound sound : {Sound::tones, Sound::quiet}) {
        SCOPED_TRACE(sound == Sound::quiet ? "quiet" : "tones");
        int bells = 0;
        auto speaker = speaker_for(sound, [&] { ++bells; });
        speaker->queue({beep_tone()});
        speaker->queue(tune);
        speaker->silence();
        EXPECT_EQ(bells, sound == Sound::quiet ? 0 : 1);
        if (sound == Sound::quiet) {
            EXPECT_EQ(speaker->close_due(), SpeakerDevice::Time::max()) << "a device to close";
        }
    }
}

}  // namespace
}  // namespace console
