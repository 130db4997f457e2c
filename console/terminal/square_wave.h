// The sound of the PC speaker as samples: a queue of tones played as square
// waves at the pitches the PC timer chip could make, with soft edges so that
// tones start and stop without clicks. Knows nothing of the audio device.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "console/speaker.h"

namespace console {

inline constexpr double timer_clock = 1193182.0;  // Hz, the input clock of the PC timer chip

// The pitch the speaker really sounds for `frequency`: the timer divides its
// clock by a whole number.
double timer_frequency(double frequency);

class SquareWave {
  public:
    // Tones queued beyond this many are dropped. The speaker queue holds
    // 32 entries, and the longest note string the programs play has 15
    // notes, so all that it gives fits.
    static constexpr std::size_t capacity = 512;
    static constexpr double volume = 0.22;         // of full scale
    static constexpr double ramp_seconds = 0.003;  // fade in and out of every tone

    explicit SquareWave(int sample_rate);

    // Adds the tones behind those still queued, as many as there is room
    // for; returns how long the tones it took will play.
    Seconds queue(const std::vector<Tone>& tones);
    // Fades the sounding tone out within the ramp and drops the rest.
    void silence();
    // Fills `samples` with what comes next; silence once the queue is empty.
    // Neither allocates nor frees, so the audio thread may call it.
    void render(std::span<std::int16_t> samples);
    bool idle() const { return m_count == 0; }

  private:
    // One tone in samples: a wave period of `1 / phase_step` samples for
    // `sounding` samples, then silence up to `length`.
    struct Segment {
        double phase_step;
        std::int64_t sounding;
        std::int64_t length;
        std::int64_t ramp;
    };

    Segment segment_of(const Tone& tone) const;
    double next_sample(const Segment& segment);
    void drop_head();

    int m_sample_rate;
    // A ring of `capacity` segments, each written before it is read. Left
    // unset, its 16 kB are paged in only as tones fill it, not at the start
    // of every run that has sound on.
    std::unique_ptr<Segment[]> m_queue = std::make_unique_for_overwrite<Segment[]>(capacity);
    std::size_t m_head = 0;
    std::size_t m_count = 0;
    std::int64_t m_position = 0;  // samples into the head segment
    double m_phase = 0;           // 0 to 1 through the wave period
};

}  // namespace console
