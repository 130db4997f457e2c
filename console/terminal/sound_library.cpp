// ALSA's library opened with dlopen(): only its types and names come from
// its header, the functions from the library found at run time.
#include "console/terminal/sound_library.h"

#include <alsa/asoundlib.h>
#include <dlfcn.h>

#include <utility>

namespace console {

namespace {

constexpr const char* library_name = "libasound.so.2";
// The device's buffer. A tone queued while the speaker is quiet finds it
// empty and starts at once; one queued while others play waits behind them
// anyway. So a long buffer delays no sound, and it lets the device wake
// its writer a few times a second instead of a hundred.
constexpr unsigned buffer_microseconds = 400'000;

// The library's functions the speaker uses, each as the name it has here
// and the library's own: the one list from which both the members below
// and their lookup in the library are made.
#define CONSOLE_ALSA_FUNCTIONS(FUNCTION)                 \
    FUNCTION(open, snd_pcm_open)                         \
    FUNCTION(set_params, snd_pcm_set_params)             \
    FUNCTION(writei, snd_pcm_writei)                     \
    FUNCTION(recover, snd_pcm_recover)                   \
    FUNCTION(drain, snd_pcm_drain)                       \
    FUNCTION(drop, snd_pcm_drop)                         \
    FUNCTION(prepare, snd_pcm_prepare)                   \
    FUNCTION(close, snd_pcm_close)                       \
    FUNCTION(free_global, snd_config_update_free_global) \
    FUNCTION(set_error_handler, snd_lib_error_set_handler)

struct AlsaFunctions {
#define CONSOLE_ALSA_MEMBER(member, symbol) decltype(&::symbol) member = nullptr;
    CONSOLE_ALSA_FUNCTIONS(CONSOLE_ALSA_MEMBER)
#undef CONSOLE_ALSA_MEMBER
};

template <typename Function>
bool find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(::dlsym(library, name));
    return function != nullptr;
}

bool find_all(void* library, AlsaFunctions& alsa) {
#define CONSOLE_ALSA_FIND(member, symbol) &&find(library, #symbol, alsa.member)
    return true CONSOLE_ALSA_FUNCTIONS(CONSOLE_ALSA_FIND);
#undef CONSOLE_ALSA_FIND
}

// ALSA reports each failure it meets (no card, a plugin that finds no
// server) on standard error, which is the terminal the program draws on.
void drop_message(const char*, int, const char*, int, const char*, ...) {}

// The library for one stream, unloaded with it: it and its plugins are
// given back while the speaker is quiet. Its cache of configuration and
// plugins goes first, or the plugins would stay loaded. (The libraries a
// plugin brings stay where they will not be unloaded: libpulse and what it
// links, for a desktop's sound server.)
class AlsaLibrary {
  public:
    // Nothing when the library is missing or lacks one of the functions.
    static std::unique_ptr<AlsaLibrary> load();
    ~AlsaLibrary() {
        m_alsa.free_global();
        ::dlclose(m_handle);
    }
    AlsaLibrary(const AlsaLibrary&) = delete;
    AlsaLibrary& operator=(const AlsaLibrary&) = delete;

    const AlsaFunctions& functions() const { return m_alsa; }

  private:
    AlsaLibrary(void* handle, const AlsaFunctions& alsa) : m_handle(handle), m_alsa(alsa) {}

    void* m_handle;
    AlsaFunctions m_alsa;
};

std::unique_ptr<AlsaLibrary> AlsaLibrary::load() {
    void* handle = ::dlopen(library_name, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        return nullptr;
    }
    AlsaFunctions alsa;
    if (!find_all(handle, alsa)) {
        ::dlclose(handle);
        return nullptr;
    }
    alsa.set_error_handler(drop_message);
    return std::unique_ptr<AlsaLibrary>(new AlsaLibrary(handle, alsa));
}

class AlsaStream final : public PcmStream {
  public:
    AlsaStream(std::unique_ptr<AlsaLibrary> library, snd_pcm_t* pcm)
        : m_library(std::move(library)), m_alsa(m_library->functions()), m_pcm(pcm) {}
    ~AlsaStream() override { m_alsa.close(m_pcm); }
    AlsaStream(const AlsaStream&) = delete;
    AlsaStream& operator=(const AlsaStream&) = delete;

    bool write(std::span<const std::int16_t> samples) override;
    void drain() override;
    void drop() override;

  private:
    std::unique_ptr<AlsaLibrary> m_library;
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
    std::unique_ptr<AlsaLibrary> library = AlsaLibrary::load();
    if (library == nullptr) {
        return nullptr;
    }
    const AlsaFunctions& alsa = library->functions();
    snd_pcm_t* pcm = nullptr;
    if (alsa.open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, 0) < 0) {
        return nullptr;
    }
    // Resampled by ALSA where the device cannot play the rate itself.
    if (alsa.set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1,
                        static_cast<unsigned>(sample_rate), 1, buffer_microseconds) < 0) {
        alsa.close(pcm);
        return nullptr;
    }
    return std::make_unique<AlsaStream>(std::move(library), pcm);
}

}  // namespace console
