// The speaker of the real terminal: the square-wave synthesiser played on
// the sound device by a thread of its own while there is sound to play,
// or, with no sound device, the terminal bell for beeps and silence for
// notes.
#include "console/terminal/speaker_device.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <utility>

#include "console/terminal/quiet_diagnostics.h"
#include "console/terminal/square_wave.h"

namespace console {

namespace {

using namespace std::chrono_literals;

constexpr int sample_rate = 48000;
// A tenth of a second: the thread renders and writes this much at a
// time, a quarter of the device's buffer.
constexpr std::size_t chunk_samples = 4800;
// The device stays open this long after the last sound, so that the beeps
// of a race share one device.
constexpr auto grace = 2s;
// How often the back end looks in while the device is being opened, so that
// the beeps queued meanwhile ring the bell soon if it does not open.
constexpr auto opening_check = 20ms;

int beeps_among(const std::vector<Tone>& tones) {
    return static_cast<int>(std::count_if(
        tones.begin(), tones.end(), [](const Tone& tone) { return tone.kind == ToneKind::beep; }));
}

enum class DeviceState { closed, opening, open, failed };

// The main thread queues tones and decides when the device closes; the
// speaker thread opens the device, plays the queue and closes the device
// again. The synthesiser and the requests between the two are guarded by
// one mutex; the state is read without it.
class DeviceSpeaker final : public SpeakerDevice {
  public:
    DeviceSpeaker(std::function<void()> bell, StreamOpener opener)
        : m_bell(std::move(bell)), m_opener(std::move(opener)), m_wave(sample_rate) {}
    ~DeviceSpeaker() override { stop_thread(); }
    DeviceSpeaker(const DeviceSpeaker&) = delete;
    DeviceSpeaker& operator=(const DeviceSpeaker&) = delete;

    void queue(const std::vector<Tone>& tones) override;
    void silence() override;
    Time close_due() const override;
    void close_if_due(Time now) override;

  private:
    void start_thread();
    void stop_thread();
    void give_up_device();
    bool played_out();
    void run();
    void play(PcmStream& stream, std::unique_lock<std::mutex>& lock);

    // The main thread's own.
    std::function<void()> m_bell;
    StreamOpener m_opener;
    bool m_no_device = false;  // the device did not open: beeps ring the bell from then on
    int m_pending_beeps = 0;   // beeps queued while the device was being opened
    Time m_sound_end{};        // when what was queued will have played, at the earliest
    Time m_check_at{};         // while the device is being opened
    std::thread m_thread;

    // Shared with the speaker thread.
    std::atomic<DeviceState> m_state{DeviceState::closed};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    SquareWave m_wave;    // guarded by m_mutex
    bool m_stop = false;  // guarded by m_mutex
    bool m_drop = false;  // guarded by m_mutex: drop what the device holds
};

void DeviceSpeaker::queue(const std::vector<Tone>& tones) {
    if (tones.empty()) {
        return;
    }
    if (m_no_device) {
        for (int beeps = beeps_among(tones); beeps > 0; --beeps) {
            m_bell();
        }
        return;
    }
    Seconds taken{};
    {
        const std::lock_guard lock(m_mutex);
        taken = m_wave.queue(tones);
    }
    m_wake.notify_one();
    if (!m_thread.joinable()) {
        start_thread();
    }
    if (m_state != DeviceState::open) {
        m_pending_beeps += beeps_among(tones);
    }
    // Only what the synthesiser took will play: tones it dropped must not
    // keep the device open.
    m_sound_end = std::max(m_sound_end, std::chrono::steady_clock::now()) +
                  std::chrono::duration_cast<Time::duration>(taken);
}

void DeviceSpeaker::silence() {
    {
        const std::lock_guard lock(m_mutex);
        m_wave.silence();
        m_drop = m_state == DeviceState::open;
    }
    m_wake.notify_one();
    m_sound_end = std::chrono::steady_clock::now();
}

SpeakerDevice::Time DeviceSpeaker::close_due() const {
    if (!m_thread.joinable()) {
        return Time::max();
    }
    return m_state == DeviceState::open ? m_sound_end + grace : m_check_at;
}

// A queue that has not played out by then (a device that fell behind) gets
// another grace.
void DeviceSpeaker::close_if_due(Time now) {
    if (now < close_due()) {
        return;
    }
    switch (m_state.load()) {
        case DeviceState::closed:
            return;
        case DeviceState::opening:
            m_check_at = now + opening_check;
            return;
        case DeviceState::failed:
            give_up_device();
            return;
        case DeviceState::open:
            break;
    }
    m_pending_beeps = 0;
    if (!played_out()) {
        m_sound_end = now;
        return;
    }
    stop_thread();
}

// The beeps asked for while the device was tried still ring the bell.
void DeviceSpeaker::give_up_device() {
    stop_thread();
    m_no_device = true;
    {
        const std::lock_guard lock(m_mutex);
        m_wave.silence();
    }
    for (; m_pending_beeps > 0; --m_pending_beeps) {
        m_bell();
    }
}

bool DeviceSpeaker::played_out() {
    const std::lock_guard lock(m_mutex);
    return m_wave.idle();
}

void DeviceSpeaker::start_thread() {
    m_state = DeviceState::opening;
    m_check_at = std::chrono::steady_clock::now() + opening_check;
    m_thread = std::thread([this] { run(); });
}

void DeviceSpeaker::stop_thread() {
    if (!m_thread.joinable()) {
        return;
    }
    {
        const std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_one();
    m_thread.join();
    const std::lock_guard lock(m_mutex);
    m_stop = false;
    m_drop = false;
    if (m_state != DeviceState::failed) {
        m_state = DeviceState::closed;
    }
}

// The speaker thread: opens the device, plays until told to stop and closes
// the device again. The sound libraries write their complaints about a
// missing or busy device straight to standard error, which may be the
// terminal the program draws on: it is sent away while the device opens and
// closes.
void DeviceSpeaker::run() {
    std::unique_ptr<PcmStream> stream;
    {
        const QuietDiagnostics quiet(Quiet::always);
        stream = m_opener(sample_rate);
    }
    std::unique_lock lock(m_mutex);
    if (stream == nullptr) {
        m_state = DeviceState::failed;
        return;
    }
    m_state = DeviceState::open;
    play(*stream, lock);
    lock.unlock();
    const QuietDiagnostics quiet(Quiet::always);
    stream.reset();
}

// Writes the queue chunk by chunk while it has sound in it, and lets the
// device play out when it has none, so that a quiet speaker costs nothing.
// The lock is let go while the device is written to.
void DeviceSpeaker::play(PcmStream& stream, std::unique_lock<std::mutex>& lock) {
    std::array<std::int16_t, chunk_samples> chunk{};
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || m_drop || !m_wave.idle(); });
        if (m_stop) {
            return;
        }
        const bool drop = std::exchange(m_drop, false);
        m_wave.render(chunk);
        const bool played_out = m_wave.idle();
        lock.unlock();
        if (drop) {
            stream.drop();
        }
        const bool written = stream.write(chunk);
        if (written && played_out) {
            stream.drain();
        }
        lock.lock();
        if (!written) {
            m_state = DeviceState::failed;
            return;
        }
    }
}

}  // namespace

std::unique_ptr<SpeakerDevice> open_speaker(std::function<void()> bell, StreamOpener opener) {
    return std::make_unique<DeviceSpeaker>(std::move(bell), std::move(opener));
}

}  // namespace console
