// The speaker of the real terminal: the square-wave synthesiser played on
// the audio device through SDL2, or, with no audio device, the terminal bell
// for beeps and silence for notes. SDL_AUDIODRIVER picks SDL's output.
#include "console/terminal/speaker_device.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <optional>
#include <span>

#include "console/terminal/square_wave.h"

namespace console {

namespace {

constexpr int wanted_sample_rate = 48000;
// About 11 ms at 48000 Hz, so a beep starts while the key that caused it is
// still going down.
constexpr Uint16 buffer_samples = 512;

// The sound libraries under SDL (ALSA's above all) write their complaints
// about a missing or busy device straight to the standard error stream,
// which is the terminal the program draws on. While SDL opens and closes
// the audio system that stream goes to /dev/null and is then put back.
class QuietStandardError {
  public:
    QuietStandardError() : m_saved(::dup(STDERR_FILENO)) {
        const int null_device = m_saved >= 0 ? ::open("/dev/null", O_WRONLY | O_CLOEXEC) : -1;
        if (null_device >= 0) {
            ::dup2(null_device, STDERR_FILENO);
            ::close(null_device);
        }
    }
    ~QuietStandardError() {
        if (m_saved >= 0) {
            ::dup2(m_saved, STDERR_FILENO);
            ::close(m_saved);
        }
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

  private:
    int m_saved;
};

// SDL's own messages would land on the screen as well.
void drop_sdl_message(void*, int, SDL_LogPriority, const char*) {}

class BellOutput final : public SoundOutput {
  public:
    explicit BellOutput(std::function<void()> bell) : m_bell(std::move(bell)) {}
    void queue(const std::vector<Tone>& tones) override {
        for (const Tone& tone : tones) {
            if (tone.kind == ToneKind::beep) {
                m_bell();
            }
        }
    }
    void silence() override {}

  private:
    std::function<void()> m_bell;
};

class DeviceOutput final : public SoundOutput {
  public:
    DeviceOutput() = default;
    ~DeviceOutput() override;
    DeviceOutput(const DeviceOutput&) = delete;
    DeviceOutput& operator=(const DeviceOutput&) = delete;

    // Opens the audio device and starts it playing (silence until tones
    // come); false when there is none.
    bool open();

    void queue(const std::vector<Tone>& tones) override;
    void silence() override;

  private:
    static void SDLCALL fill(void* output, Uint8* stream, int length);

    bool m_audio_started = false;
    SDL_AudioDeviceID m_device = 0;
    std::optional<SquareWave> m_wave;
};

DeviceOutput::~DeviceOutput() {
    const QuietStandardError quiet;
    if (m_device != 0) {
        SDL_CloseAudioDevice(m_device);
    }
    if (m_audio_started) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool DeviceOutput::open() {
    SDL_LogSetOutputFunction(drop_sdl_message, nullptr);
    // The programs handle their own signals; SDL must not take them over.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const QuietStandardError quiet;
    m_audio_started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!m_audio_started) {
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = wanted_sample_rate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = buffer_samples;
    wanted.callback = fill;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // The device's own rate is taken as it is, so that SDL need not resample.
    m_device =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (m_device == 0) {
        return false;
    }
    m_wave.emplace(obtained.freq);
    SDL_PauseAudioDevice(m_device, 0);
    return true;
}

// Runs on SDL's audio thread, with the device locked.
void SDLCALL DeviceOutput::fill(void* output, Uint8* stream, int length) {
    auto& self = *static_cast<DeviceOutput*>(output);
    const auto count = static_cast<std::size_t>(length) / sizeof(std::int16_t);
    self.m_wave->render(std::span(reinterpret_cast<std::int16_t*>(stream), count));
}

void DeviceOutput::queue(const std::vector<Tone>& tones) {
    SDL_LockAudioDevice(m_device);
    m_wave->queue(tones);
    SDL_UnlockAudioDevice(m_device);
}

void DeviceOutput::silence() {
    SDL_LockAudioDevice(m_device);
    m_wave->silence();
    SDL_UnlockAudioDevice(m_device);
}

}  // namespace

std::unique_ptr<SoundOutput> open_speaker(std::function<void()> bell) {
    auto device = std::make_unique<DeviceOutput>();
    if (device->open()) {
        return device;
    }
    return std::make_unique<BellOutput>(std::move(bell));
}

}  // namespace console
