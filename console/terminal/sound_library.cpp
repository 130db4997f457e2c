// ALSA's library opened with dlopen(): only its types and names come from
// its header, the functions from the library found at run time.
#include "console/terminal/sound_library.h"

#include <alsa/asoundlib.h>
#include <dlfcn.h>

#include <mutex>

namespace console {

namespace {

constexpr const char* library_name = "libasound.so.2";
// The device's buffer. A tone queued while the speaker is quiet finds it
// empty and starts at once; one queued while others play waits behind them
// anyway. So a long buffer delays no sound, and it lets the device wake
// its writer a few times a second instead of a hundred.
constexpr unsigned buffer_microseconds = 400'000;

// The library's functions the speaker uses, each by its own type.
struct AlsaFunctions {
    decltype(&::snd_pcm_open) open = nullptr;
    decltype(&::snd_pcm_set_params) set_params = nullptr;
    decltype(&::snd_pcm_writei) writei = nullptr;
    decltype(&::snd_pcm_recover) recover = nullptr;
    decltype(&::snd_pcm_drain) drain = nullptr;
    decltype(&::snd_pcm_drop) drop = nullptr;
    decltype(&::snd_pcm_prepare) prepare = nullptr;
    decltype(&::snd_pcm_close) close = nullptr;
    decltype(&::snd_lib_error_set_handler) set_error_handler = nullptr;
};

template <typename Function>
bool find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(::dlsym(library, name));
    return function != nullptr;
}

// ALSA reports each failure it meets (no card, a plugin that finds no
// server) on standard error, which is the terminal the program draws on.
void drop_message(const char*, int, const char*, int, const char*, ...) {}

bool load(AlsaFunctions& alsa) {
    void* library = ::dlopen(library_name, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        return false;
    }
    const bool found = find(library, "snd_pcm_open", alsa.open) &&
                       find(library, "snd_pcm_set_params", alsa.set_params) &&
                       find(library, "snd_pcm_writei", alsa.writei) &&
                       find(library, "snd_pcm_recover", alsa.recover) &&
                       find(library, "snd_pcm_drain", alsa.drain) &&
                       find(library, "snd_pcm_drop", alsa.drop) &&
                       find(library, "snd_pcm_prepare", alsa.prepare) &&
                       find(library, "snd_pcm_close", alsa.close) &&
                       find(library, "snd_lib_error_set_handler", alsa.set_error_handler);
    if (found) {
        alsa.set_error_handler(drop_message);
    }
    return found;
}

// Loaded once for the run; nullptr when the library is missing.
const AlsaFunctions* alsa_functions() {
    static AlsaFunctions alsa;
    static bool loaded = false;
    static std::once_flag once;
    std::call_once(once, [] { loaded = load(alsa); });
    return loaded ? &alsa : nullptr;
}

class AlsaStream final : public PcmStream {
  public:
    AlsaStream(const AlsaFunctions& alsa, snd_pcm_t* pcm) : m_alsa(alsa), m_pcm(pcm) {}
    ~AlsaStream() override { m_alsa.close(m_pcm); }
    AlsaStream(const AlsaStream&) = delete;
    AlsaStream& operator=(const AlsaStream&) = delete;

    bool write(std::span<const std::int16_t> samples) override;
    void drain() override;
    void drop() override;

  private:
    const AlsaFunctions& m_alsa;
    snd_pcm_t* m_pcm;
};

// An underrun (the speaker fell quiet between two tones) or a suspend is
// recovered from and the rest written; other failures end the stream.
bool AlsaStream::write(std::span<const std::int16_t> samples) {
    while (!samples.empty()) {
        snd_pcm_sframes_t written = m_alsa.writei(m_pcm, samples.data(), samples.size());
        if (written < 0) {
            written = m_alsa.recover(m_pcm, static_cast<int>(written), 1);
        }
        if (written < 0) {
            return false;
        }
        samples = samples.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

// A drained stream is stopped; it is made ready for the next tone at once.
void AlsaStream::drain() {
    m_alsa.drain(m_pcm);
    m_alsa.prepare(m_pcm);
}

void AlsaStream::drop() {
    m_alsa.drop(m_pcm);
    m_alsa.prepare(m_pcm);
}

}  // namespace

std::unique_ptr<PcmStream> open_pcm_stream(int sample_rate) {
    const AlsaFunctions* alsa = alsa_functions();
    if (alsa == nullptr) {
        return nullptr;
    }
    snd_pcm_t* pcm = nullptr;
    if (alsa->open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, 0) < 0) {
        return nullptr;
    }
    // Resampled by ALSA where the device cannot play the rate itself.
    if (alsa->set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1,
                         static_cast<unsigned>(sample_rate), 1, buffer_microseconds) < 0) {
        alsa->close(pcm);
        return nullptr;
    }
    return std::make_unique<AlsaStream>(*alsa, pcm);
}

}  // namespace console
