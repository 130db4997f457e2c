// The speaker of the real terminal.
#pragma once

#include <functional>
#include <memory>

#include "console/speaker.h"

namespace console {

// Opens the sound output: square-wave tones on the audio device when there
// is one; otherwise beeps ring `bell` (the terminal bell) and notes are silent.
std::unique_ptr<SoundOutput> open_speaker(std::function<void()> bell);

}  // namespace console
