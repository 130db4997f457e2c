// The note strings of the tune service: notes of octave 4, the note length,
// the articulation and foreground or background play, read into tones.
#include "console/speaker.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

namespace console {

namespace {

// Octave 4 from A to G, in letter order.
constexpr std::array<float, 7> note_frequencies = {1760, 1976, 1047, 1175, 1319, 1397, 1568};

constexpr Seconds beat{0.5};
constexpr int longest_note = 1;    // "L1": four beats
constexpr int shortest_note = 64;  // "L64"

// Reads a note string command by command. Blanks are skipped between
// commands and between a command letter and what follows it; letters are
// read in upper case.
class NoteStringReader {
  public:
    explicit NoteStringReader(std::string_view text) : m_text(text) {}

    // The next character that is not a blank, or 0 at the end.
    char next() {
        skip_blanks();
        if (m_at == m_text.size()) {
            return 0;
        }
        return static_cast<char>(std::toupper(static_cast<unsigned char>(m_text[m_at++])));
    }

    // The digits that come next as a number; none when no digit comes.
    // A number too long for any note length reads as one out of range.
    std::optional<int> number() {
        skip_blanks();
        std::optional<int> value;
        while (m_at < m_text.size() && is_digit(m_text[m_at])) {
            const int digit = m_text[m_at++] - '0';
            value = std::min(value.value_or(0) * 10 + digit, shortest_note + 1);
        }
        return value;
    }

  private:
    static bool is_digit(char c) { return c >= '0' && c <= '9'; }
    void skip_blanks() {
        while (m_at < m_text.size() && m_text[m_at] == ' ') {
            ++m_at;
        }
    }

    std::string_view m_text;
    std::size_t m_at = 0;
};

Tone note_tone(char letter, const TuneSettings& settings) {
    const Seconds length = beat * 4.0 / settings.length;
    const Seconds sounding = length * (settings.staccato ? 3.0 / 4.0 : 7.0 / 8.0);
    return Tone{ToneKind::note, note_frequencies[letter - 'A'], sounding, length - sounding};
}

// "MB", "MF", "MS", "MN". Any other letter after "M" is taken with it and
// ignored, so that it is not read as a note of its own.
void apply_music_mode(char mode, TuneSettings& settings) {
    switch (mode) {
        case 'B':
            settings.background = true;
            break;
        case 'F':
            settings.background = false;
            break;
        case 'S':
            settings.staccato = true;
            break;
        case 'N':
            settings.staccato = false;
            break;
        default:
            break;
    }
}

// "L" n with n from 1 to 64; a missing or out-of-range number leaves the
// length as it was rather than stopping the tune.
void apply_length(std::optional<int> length, TuneSettings& settings) {
    if (length && *length >= longest_note && *length <= shortest_note) {
        settings.length = *length;
    }
}

}  // namespace

// Only what the programs play is known: notes, "L", "MB", "MF", "MS", "MN".
// Any other character (another command letter, a digit not after "L", a
// sign) is skipped, so a string with more in it still plays its notes.
std::vector<Tone> parse_note_string(std::string_view notes, TuneSettings& settings) {
    std::vector<Tone> tones;
    NoteStringReader reader(notes);
    for (char command = reader.next(); command != 0; command = reader.next()) {
        if (command >= 'A' && command <= 'G') {
            tones.push_back(note_tone(command, settings));
        } else if (command == 'L') {
            apply_length(reader.number(), settings);
        } else if (command == 'M') {
            apply_music_mode(reader.next(), settings);
        }
    }
    return tones;
}

Tone beep_tone() {
    return Tone{ToneKind::beep, beep_frequency, beep_length, {}};
}

Seconds length_of(const std::vector<Tone>& tones) {
    Seconds total{};
    for (const Tone& tone : tones) {
        total += tone.length();
    }
    return total;
}

bool SpeakerQueue::take(const std::vector<Tone>& tones, Time now) {
    drop_played(now);
    if (tones.empty() || m_entries.size() == capacity || waits_already(tones, now)) {
        return false;
    }
    const Time start = std::max(now, m_end);
    m_end = start + std::chrono::duration_cast<Time::duration>(length_of(tones));
    m_entries.push_back(Entry{tones, start, m_end});
    return true;
}

void SpeakerQueue::drop_played(Time now) {
    while (!m_entries.empty() && m_entries.front().end <= now) {
        m_entries.pop_front();
    }
}

bool SpeakerQueue::waits_already(const std::vector<Tone>& tones, Time now) const {
    return std::any_of(m_entries.begin(), m_entries.end(), [&](const Entry& entry) {
        return entry.start > now && entry.tones == tones;
    });
}

}  // namespace console
