// Placeholder.
#include "console/speaker.h"

namespace console {
std::vector<Tone> parse_note_string(std::string_view, TuneSettings&) { return {}; }
Tone beep_tone() { return Tone{ToneKind::beep, beep_frequency, beep_length, {}}; }
}  // namespace console
