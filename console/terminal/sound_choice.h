// Whether a program sounds at all: tones on the audio device (or the
// terminal bell), or nothing, for a shared room.
#pragma once

#include <functional>
#include <memory>

#include "console/terminal/speaker_device.h"

namespace console {

enum class Sound { tones, quiet };

// The speaker of the run: the real one, or one that keeps quiet.
std::unique_ptr<SpeakerDevice> speaker_for(Sound sound, std::function<void()> bell);

}  // namespace console
