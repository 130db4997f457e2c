// The square-wave synthesiser: timer pitches, tone lengths in samples, soft
// edges, the queue and silence.
#include "console/terminal/square_wave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace console {
namespace {

// The tests queue tones on a SquareWave, render a counted number of 16-bit samples and judge the
// result by its peaks, its zero crossings and whether the synthesiser is idle. Time passes only
// through rendering, so each duration is turned into samples at this rate: 0.22 s is 10560
// samples. The loudness and ramp length below come from the class's own constants, so the limits
// follow them.
constexpr int rate = 48000;
const double full_volume = SquareWave::volume * 32767;
const auto ramp_samples = static_cast<std::size_t>(SquareWave::ramp_seconds * rate);

// The buffer starts filled with 1, not 0, so a sample the synthesiser left unwritten would fail
// the checks for silence.
std::vector<std::int16_t> render(SquareWave& wave, std::size_t count) {
    std::vector<std::int16_t> samples(count, 1);
    wave.render(samples);
    return samples;
}

// Covers samples from `from` up to but not including `to`, which must not exceed the size; an
// empty range gives 0. Widening to int first lets -32768 have an absolute value.
int peak(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
    int result = 0;
    for (std::size_t i = from; i < to; ++i) {
        result = std::max(result, std::abs(int{samples[i]}));
    }
    return result;
}

Tone tone(float frequency, double sounding, double rest = 0) {
    return Tone{ToneKind::note, frequency, Seconds{sounding}, Seconds{rest}};
}

TEST(TimerFrequency, IsTheTimerClockOverAWholeDivisor) {
    struct Row {
        double asked;
        double divisor;
    };
    // 1193182 / 1760 = 677.94, so the timer counts 678.
    const Row rows[] = {{1760, 678}, {1976, 604}, {1047, 1140}, {800, 1491},
                        {1568, 761}, {10, 65536}, {2e6, 1}};
    // The last two rows are the ends of the divisor's range: 10 Hz would need about 119318 and is
    // held at 65536, while 2 MHz would need about 0.6 and gets 1.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.asked);
        EXPECT_DOUBLE_EQ(timer_frequency(row.asked), timer_clock / row.divisor);
    }
    // A frequency of zero has no divisor and gives zero.
    EXPECT_EQ(timer_frequency(0), 0);
}

TEST(SquareWave, ToneSoundsForItsSoundingTimeThenRestsThenGoesIdle) {
    SquareWave wave(rate);
    // L8 A: 0.21875 s sounding (10500 samples), 0.03125 s rest (1500).
    wave.queue({tone(1760, 0.21875, 0.03125)});
    // The tone and its rest take 12000 samples, so the last 1000 come from an empty queue and must
    // be silent too.
    const auto samples = render(wave, 13000);
    EXPECT_GT(peak(samples, 10400, 10500), 0);
    EXPECT_EQ(peak(samples, 10500, 13000), 0);
    EXPECT_TRUE(wave.idle());

    // One sample short of 12000 the synthesiser is still busy: the rest counts as playing.
    SquareWave early(rate);
    early.queue({tone(1760, 0.21875, 0.03125)});
    render(early, 11999);
    EXPECT_FALSE(early.idle());
}

TEST(SquareWave, TonesFadeInAndOutAtModerateVolume) {
    SquareWave wave(rate);
    wave.queue({tone(800, 0.22)});
    // Exactly the whole tone, so the last samples are the end of its fade.
    const auto samples = render(wave, 10560);
    EXPECT_EQ(samples.front(), 0);
    EXPECT_LT(peak(samples, 0, ramp_samples / 4), full_volume * 0.3);
    EXPECT_LT(peak(samples, samples.size() - ramp_samples / 4, samples.size()), full_volume * 0.3);
    EXPECT_NEAR(peak(samples, ramp_samples, samples.size() - ramp_samples), full_volume,
                full_volume * 0.05);
    EXPECT_LT(full_volume, 0.25 * 32767);
}

TEST(SquareWave, PitchIsTheTimerPitch) {
    SquareWave wave(rate);
    wave.queue({tone(1047, 1.0)});
    const auto samples = render(wave, rate);
    // A square wave changes sign twice a cycle, so half the changes in one second of samples is
    // the frequency in hertz.
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        crossings += (samples[i - 1] < 0) != (samples[i] < 0);
    }
    EXPECT_NEAR(crossings / 2.0, timer_frequency(1047), 2);
}

TEST(SquareWave, RenderingInBuffersGivesTheSameSamplesAsAtOnce) {
    // The tones end at samples 10560, 16320 and 18720, none a multiple of 512, so each change of
    // tone falls inside a buffer. The 20000 samples also take in the silence after them.
    const std::vector<Tone> tones = {tone(800, 0.22), tone(1760, 0.1, 0.02), tone(1976, 0.05)};
    SquareWave whole(rate);
    whole.queue(tones);
    const auto expected = render(whole, 20000);

    SquareWave pieces(rate);
    pieces.queue(tones);
    std::vector<std::int16_t> joined;
    while (joined.size() < expected.size()) {
        const auto piece = render(pieces, 512);
        joined.insert(joined.end(), piece.begin(), piece.end());
    }
    // The pieces overshoot, 40 times 512 being 20480, so the surplus is cut before comparing.
    joined.resize(expected.size());
    EXPECT_EQ(joined, expected);
}

TEST(SquareWave, TonesPastTheCapacityAreDropped) {
    SquareWave wave(rate);
    // 10 samples a tone.
    wave.queue(std::vector<Tone>(SquareWave::capacity + 20, tone(800, 10.0 / rate)));
    // One sample before the end of the last tone that fits; idle exactly one sample later shows
    // that the 20 extra tones were dropped and none of the others.
    render(wave, SquareWave::capacity * 10 - 1);
    EXPECT_FALSE(wave.idle());
    render(wave, 1);
    EXPECT_TRUE(wave.idle());
    // A queue that was full takes tones again once it has drained.
    wave.queue({tone(800, 0.01)});
    EXPECT_GT(peak(render(wave, 480), 0, 480), 0);
}

// The device stays open until what the synthesiser took has played, so
// the tones it dropped must not count.
TEST(SquareWave, QueueTellsHowLongTheTonesItTookWillPlay) {
    SquareWave wave(rate);
    // 480 samples sounding and 120 resting: 0.0125 s a tone.
    const Tone short_tone = tone(800, 0.01, 0.0025);
    EXPECT_DOUBLE_EQ(wave.queue({short_tone, short_tone}).count(), 0.025);
    // Nothing has been rendered since, so the first two tones still hold their places and only
    // capacity - 2 of these fit.
    const Seconds rest_of_room = wave.queue(std::vector<Tone>(SquareWave::capacity, short_tone));
    EXPECT_NEAR(rest_of_room.count(), 0.0125 * (SquareWave::capacity - 2), 1e-9);
    EXPECT_EQ(wave.queue({short_tone}).count(), 0);
}

TEST(SquareWave, SilenceFadesTheSoundingToneAndDropsTheRest) {
    SquareWave wave(rate);
    wave.queue({tone(800, 0.22), tone(1760, 0.5)});
    const auto before = render(wave, 4000);
    wave.silence();
    // One sample more than the ramp, so the last one lies past the fade and must be zero.
    const auto after = render(wave, ramp_samples + 1);
    EXPECT_TRUE(wave.idle());
    // The fade starts from full loudness, not from a jump to zero.
    EXPECT_GT(peak(after, 0, ramp_samples / 4), full_volume * 0.7);
    EXPECT_LT(peak(after, after.size() - ramp_samples / 4, after.size()), full_volume * 0.3);
    EXPECT_EQ(after.back(), 0);
    EXPECT_GT(peak(before, 3000, 4000), 0);
}

TEST(SquareWave, SilenceInARestOrBeforeAToneStopsAtOnce) {
    // 0 is before the first tone has begun; 1100 is inside its rest, which runs from sample 1000
    // to 1200. Neither has a sounding tone to fade, so silence must leave the synthesiser idle
    // without rendering a ramp.
    for (const std::size_t played : {std::size_t{0}, std::size_t{1100}}) {
        SCOPED_TRACE(played);
        SquareWave wave(rate);
        // 1000 samples sounding, 200 resting, then a second tone.
        wave.queue({tone(800, 1000.0 / rate, 200.0 / rate), tone(1760, 0.1)});
        render(wave, played);
        wave.silence();
        EXPECT_TRUE(wave.idle());
        // The second tone was dropped as well, or it would be heard here.
        EXPECT_EQ(peak(render(wave, 100), 0, 100), 0);
    }
}

}  // namespace
}  // namespace console
