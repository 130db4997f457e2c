// The speaker of the real terminal.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "console/speaker.h"

namespace console {

// A sound output whose audio device is open only while it is needed: SDL's
// audio thread wakes for every buffer while a device is open, even one that
// plays silence, so a program left waiting with the device open is never
// idle. The back end caps its waits at close_due() and then calls
// close_if_due(), which costs a waiting program one wakeup per burst of sound.
class SpeakerDevice : public SoundOutput {
  public:
    using Time = std::chrono::steady_clock::time_point;

    // When the device may be closed: the end of what was queued plus a
    // grace; Time::max() while it is closed.
    virtual Time close_due() const = 0;
    // Closes the device if `now` is past close_due() and the queue has
    // played out; otherwise leaves it playing.
    virtual void close_if_due(Time now) = 0;
};

// The sound output: square-wave tones on the audio device when there is
// one; otherwise beeps ring `bell` (the terminal bell) and notes are silent.
// The device is looked for when the first tone is queued.
std::unique_ptr<SpeakerDevice> open_speaker(std::function<void()> bell);

}  // namespace console
