// Placeholder speaker: beeps as the terminal bell, notes silent.
#include "console/terminal/speaker_device.h"

namespace console {

namespace {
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
}  // namespace

std::unique_ptr<SoundOutput> open_speaker(std::function<void()> bell) {
    return std::make_unique<BellOutput>(std::move(bell));
}

}  // namespace console
