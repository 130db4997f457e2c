// The speaker of the real terminal.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "console/speaker.h"
#include "console/terminal/sound_library.h"

namespace console {

// A sound output whose sound device is open only while it is needed: a
// device kept open wakes its thread for every buffer, even of silence, so
// a program left waiting with it open is never idle. The back end caps its
// waits at close_due() and then calls close_if_due(), which costs a
// waiting program one wakeup per burst of sound.
class SpeakerDevice : public SoundOutput {
  public:
    using Time = std::chrono::steady_clock::time_point;

    // When the back end should next call close_if_due(): the end of what
    // was queued plus a grace while the device is open, soon while it is
    // being opened; Time::max() while it is closed.
    virtual Time close_due() const = 0;
    // Closes the device if `now` is past close_due() and the queue has
    // played out; otherwise leaves it playing.
    virtual void close_if_due(Time now) = 0;
};

// Opens the sound device's stream at a sample rate; nullptr when there is
// none.
using StreamOpener = std::function<std::unique_ptr<PcmStream>(int sample_rate)>;

// The sound output: square-wave tones on the sound device when one opens;
// otherwise beeps ring `bell` (the terminal bell) and notes are silent.
// The device is opened, on the speaker's own thread, when the first tone
// is queued, so that no frame waits for the sound library to load.
std::unique_ptr<SpeakerDevice> open_speaker(std::function<void()> bell,
                                            StreamOpener opener = open_pcm_stream);

}  // namespace console
