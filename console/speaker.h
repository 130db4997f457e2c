// The PC speaker: the beep and the note strings of the tune service, turned
// into timed tone events for a sound output. One queue serves both.
#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <string_view>
#include <vector>

namespace console {

using Seconds = std::chrono::duration<double>;

enum class ToneKind { beep, note };

// One sound: a tone of the given frequency for `sounding`, then silence
// for `rest` (the articulation gap after a note).
struct Tone {
    ToneKind kind = ToneKind::note;
    float frequency = 0;  // Hz as asked for; the output may quantise it
    Seconds sounding{};
    Seconds rest{};
    Seconds length() const { return sounding + rest; }
    bool operator==(const Tone&) const = default;
};

// Where tones go. The real one plays them; the test one records them.
class SoundOutput {
  public:
    virtual ~SoundOutput() = default;
    // Queues tones behind what is already playing and returns at once.
    virtual void queue(const std::vector<Tone>& tones) = 0;
    // Drops whatever is still queued and stops the sound now.
    virtual void silence() = 0;
};

inline constexpr float beep_frequency = 800.0f;
inline constexpr Seconds beep_length{0.22};

// The settings of the tune service, which stay from one note string to the
// next: the note length, the articulation and foreground or background play.
struct TuneSettings {
    int length = 4;           // "L" n: a note lasts 4/n beats of half a second
    bool staccato = false;    // "MS": 3/4 sounding; otherwise 7/8
    bool background = false;  // "MB": queue and go on; "MF": wait
};

// Parses a note string ("MB ABC", "mb ms l64", "L8 ABC"): notes A to G of
// octave 4, "L" n, "MS", "MN", "MB", "MF", blanks skipped, any case.
// The settings are read and updated; the tones are returned in order.
std::vector<Tone> parse_note_string(std::string_view notes, TuneSettings& settings);

// The beep as a tone event.
Tone beep_tone();

// How long tones take to play one after another.
Seconds length_of(const std::vector<Tone>& tones);

// The speaker's queue as the PC kept it: each entry is one sound asked for
// (a beep, or a note string as a whole), and the entries play one after
// another from the moment each is taken. The queue decides what the sound
// output is given, so that what it plays is what the console waits for.
class SpeakerQueue {
  public:
    using Time = std::chrono::steady_clock::time_point;

    // Entries not yet played out, the one sounding among them. The PC's
    // background queue held 32 as well; entries beyond are dropped.
    static constexpr std::size_t capacity = 32;

    // Takes `tones` as an entry behind the others and returns true, unless
    // the same sound already waits in the queue without having started
    // (so repeated beeps and landing notes coalesce, and each one heard
    // belongs to something that has just happened) or the queue is full.
    bool take(const std::vector<Tone>& tones, Time now);
    // When the last entry taken will have played out.
    Time end() const { return m_end; }

  private:
    struct Entry {
        std::vector<Tone> tones;
        Time start;
        Time end;
    };

    void drop_played(Time now);
    bool waits_already(const std::vector<Tone>& tones, Time now) const;

    std::deque<Entry> m_entries;
    Time m_end{};
};

}  // namespace console
