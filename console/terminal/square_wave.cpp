// The square-wave synthesiser of the speaker.
#include "console/terminal/square_wave.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace console {

namespace {

constexpr double largest_divisor = 65536.0;  // the timer's 16-bit count, 0 standing for 65536

// The correction that rounds off one edge of the wave (a polynomial
// band-limited step). The period of the pitches played is not a whole number
// of samples, and plain edges then fall a sample early or late and make the
// note buzz; the rounded edges keep the pitch clean.
double edge_correction(double phase, double step) {
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - step) {
        const double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// Every sample of a tone comes through here: the falling edge's phase is
// found by a subtraction rather than fmod(), which cost a sound that plays
// for the whole of a race a measurable share of a core.
double square(double phase, double step) {
    const double naive = phase < 0.5 ? 1.0 : -1.0;
    const double falling_phase = phase < 0.5 ? phase + 0.5 : phase - 0.5;
    return naive + edge_correction(phase, step) - edge_correction(falling_phase, step);
}

std::int64_t samples_of(Seconds length, int sample_rate) {
    return std::llround(length.count() * sample_rate);
}

}  // namespace

double timer_frequency(double frequency) {
    if (frequency <= 0) {
        return 0;
    }
    const double divisor = std::clamp(std::round(timer_clock / frequency), 1.0, largest_divisor);
    return timer_clock / divisor;
}

SquareWave::SquareWave(int sample_rate) : m_sample_rate(sample_rate) {}

SquareWave::Segment SquareWave::segment_of(const Tone& tone) const {
    Segment segment;
    segment.phase_step = timer_frequency(tone.frequency) / m_sample_rate;
    segment.sounding = std::max<std::int64_t>(samples_of(tone.sounding, m_sample_rate), 0);
    segment.length = std::max(segment.sounding, samples_of(tone.length(), m_sample_rate));
    segment.ramp = std::min(samples_of(Seconds{ramp_seconds}, m_sample_rate), segment.sounding / 2);
    return segment;
}

Seconds SquareWave::queue(const std::vector<Tone>& tones) {
    Seconds taken{};
    for (const Tone& tone : tones) {
        const Segment segment = segment_of(tone);
        if (segment.length == 0) {
            continue;
        }
        if (m_count == capacity) {
            break;
        }
        m_queue[(m_head + m_count) % capacity] = segment;
        ++m_count;
        taken += Seconds{static_cast<double>(segment.length) / m_sample_rate};
    }
    return taken;
}

// The sounding tone is shortened so that its fade out starts from the
// loudness it has now; a tone in its rest, or not yet begun, just stops.
void SquareWave::silence() {
    if (m_count == 0) {
        return;
    }
    Segment& head = m_queue[m_head];
    const std::int64_t fade = m_position < head.sounding
                                  ? std::min({head.ramp, m_position, head.sounding - m_position})
                                  : 0;
    if (fade == 0) {
        m_count = 0;
        m_position = 0;
        m_phase = 0;
        return;
    }
    head.sounding = m_position + fade;
    head.length = head.sounding;
    m_count = 1;
}

double SquareWave::next_sample(const Segment& segment) {
    if (m_position >= segment.sounding || segment.phase_step <= 0) {
        return 0;
    }
    double envelope = 1.0;
    if (segment.ramp > 0) {
        const auto nearest_end = std::min(m_position, segment.sounding - m_position);
        envelope =
            std::min(1.0, static_cast<double>(nearest_end) / static_cast<double>(segment.ramp));
    }
    const double value = envelope * square(m_phase, segment.phase_step);
    m_phase += segment.phase_step;
    if (m_phase >= 1.0) {
        m_phase -= std::floor(m_phase);
    }
    return value;
}

void SquareWave::drop_head() {
    m_head = (m_head + 1) % capacity;
    --m_count;
    m_position = 0;
    m_phase = 0;
}

void SquareWave::render(std::span<std::int16_t> samples) {
    constexpr double full_scale = std::numeric_limits<std::int16_t>::max();
    for (std::int16_t& sample : samples) {
        if (m_count == 0) {
            sample = 0;
            continue;
        }
        const Segment& head = m_queue[m_head];
        sample = static_cast<std::int16_t>(std::lrint(next_sample(head) * volume * full_scale));
        if (++m_position >= head.length) {
            drop_head();
        }
    }
}

}  // namespace console
