// The quiet speaker and the choice between it and the real one.
#include "console/terminal/sound_choice.h"

#include <utility>

namespace console {

namespace {

// Takes every tone and plays none, and never rings the bell; it has no
// device to open or close. The programs keep their pace: foreground notes
// are waited for by the console, whatever the output does with them.
class QuietSpeaker final : public SpeakerDevice {
  public:
    void queue(const std::vector<Tone>&) override {}
    void silence() override {}
    Time close_due() const override { return Time::max(); }
    void close_if_due(Time) override {}
};

}  // namespace

std::unique_ptr<SpeakerDevice> speaker_for(Sound sound, std::function<void()> bell) {
    if (sound == Sound::quiet) {
        return std::make_unique<QuietSpeaker>();
    }
    return open_speaker(std::move(bell));
}

}  // namespace console
