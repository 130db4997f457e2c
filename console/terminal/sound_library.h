// The sound library, loaded with the sound device and unloaded when it
// closes: ALSA's libasound2, whose default device is the sound card on a console
// and the sound server on a desktop (PipeWire or PulseAudio, through their
// ALSA plugins). The programs do not link it, so they start without it and
// run where it is not installed.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace console {

// A stream of 16-bit mono samples to the sound device.
class PcmStream {
  public:
    virtual ~PcmStream() = default;
    // Writes the samples, waiting while the device's buffer is full;
    // false when the device has failed for good.
    virtual bool write(std::span<const std::int16_t> samples) = 0;
    // Waits until what was written has played; the next write starts anew.
    virtual void drain() = 0;
    // Drops what was written and has not played yet.
    virtual void drop() = 0;
};

// Opens a stream that plays `sample_rate` samples a second, loading the
// library for it (unloaded when the stream is closed); nullptr when it
// cannot be loaded or no device opens. Its diagnostics never reach standard error.
std::unique_ptr<PcmStream> open_pcm_stream(int sample_rate);

}  // namespace console
