// The records of progress that outlive a run: one for every race of the
// game that ends in its results page, one for every practice session.
// Characters are the programs' own single-byte code-page-437 codes. The
// records are plain values; where they are kept is the progress log's
// business, so nothing here knows of a database.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "console/clock.h"
#include "console/keys.h"
#include "keyboard/layout.h"

namespace progress {

using console::LocalTime;

enum class RaceKind { letters, words };

// The skill level a race was played at, as the record keeps it.
enum class SkillLevel { beginning, intermediate, advanced };

// A wrong key that has no character of its own (a function or cursor key,
// which the key poll gives as 0 and a scan code) is kept as code 0.
inline constexpr unsigned char key_without_character = 0;

// The time to type a character right is kept only between these bounds:
// a shorter one is a key held down or two keys struck together, a longer
// one a pause, and neither tells the learner's speed.
inline constexpr std::chrono::milliseconds shortest_time_to_type{40};
inline constexpr std::chrono::milliseconds longest_time_to_type{12'000};

// How often one character came up and how often it was typed right, and
// the times to type it right that were kept: how many, and their sum.
struct CharacterCount {
    unsigned char character = 0;
    std::int64_t came_up = 0;
    std::int64_t typed_right = 0;
    std::int64_t timed = 0;
    std::int64_t time_ms = 0;

    bool operator==(const CharacterCount&) const = default;
};

// Wrong keys typed for one character: `expected` is empty for keys typed
// where no character was due (past the end of a practice line). After the
// last character of a falling word the space bar that confirms it is due.
struct WrongKey {
    std::optional<unsigned char> expected;
    unsigned char typed = 0;
    std::int64_t times = 0;

    bool operator==(const WrongKey&) const = default;
};

// The per-character counts of one race or session, gathered in memory as
// the keys come (a few array steps per key, no allocation but for a new
// kind of wrong key) and handed over whole with the record.
class KeyTally {
  public:
    void came_up(unsigned char expected) { ++m_counts[expected].came_up; }
    void typed_right(unsigned char expected) { ++m_counts[expected].typed_right; }
    void typed_wrong(std::optional<unsigned char> expected, unsigned char typed);
    // The time a character typed right took, kept when it lies within the
    // bounds above: a comparison and two additions on the key's way.
    void time_to_type(unsigned char character, std::chrono::steady_clock::duration time) {
        if (time >= shortest_time_to_type && time <= longest_time_to_type) {
            Counts& counts = m_counts[character];
            ++counts.timed;
            counts.time_ms += std::chrono::duration_cast<std::chrono::milliseconds>(time).count();
        }
    }
    // The times of `other` added to these, its other counts left out.
    void add_times(const KeyTally& other);

    // The characters that came up, were typed right or have times, in
    // code order.
    std::vector<CharacterCount> characters() const;
    // One entry for each pair of expected and typed character, in the
    // order they first happened.
    const std::vector<WrongKey>& wrong_keys() const { return m_wrong_keys; }

    std::int64_t right_keys() const;
    std::int64_t wrong_key_count() const;
    bool empty() const;

    bool operator==(const KeyTally&) const = default;

  private:
    struct Counts {
        std::int64_t came_up = 0;
        std::int64_t typed_right = 0;
        std::int64_t timed = 0;
        std::int64_t time_ms = 0;
        bool operator==(const Counts&) const = default;
    };
    std::array<Counts, 256> m_counts{};
    std::vector<WrongKey> m_wrong_keys;
};

// The character a key stands for: the key itself for a one-character key,
// `key_without_character` for the code pairs.
constexpr unsigned char key_character(console::Key key) {
    return key.is_extended() ? key_without_character : key.code;
}

// A race of the game that ended in its results page.
struct RaceRecord {
    LocalTime time;
    int level = 1;
    SkillLevel skill_level = SkillLevel::beginning;
    RaceKind race_kind = RaceKind::letters;
    float score = 0;
    // The word race's figure from its results page; a letter race has none.
    std::optional<float> words_per_minute;
    // The layout the race was typed on: its level taught the same keys on
    // every layout, but they type other characters.
    keyboard::Layout layout = keyboard::Layout::us;
    KeyTally keys;
};

// A practice session of keyhaven, with the figures of its statistics panel.
struct SessionRecord {
    LocalTime time;
    std::string practice_file;
    std::int64_t keystrokes = 0;
    std::int64_t errors = 0;
    float accuracy = 0;
    float words_per_minute = 0;
    std::int64_t typing_seconds = 0;
    // The layout the learner said the session was typed on (--layout).
    keyboard::Layout layout = keyboard::Layout::us;
    KeyTally keys;
};

// "YYYY-MM-DDTHH:MM:SS": the local time of a record as it is kept, which
// sorts in time order as text.
std::string record_time_text(const LocalTime& time);

}  // namespace progress
