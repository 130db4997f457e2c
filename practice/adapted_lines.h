// The practice lines of --adapt, chosen so that the focus keys come up at
// least twice as often per character as in the practice file read in
// order. The file is still read in order, a few lines for every line
// shown, into a pool of lines not shown lately (a bounded sample: the
// richest in the focus keys are kept), and each line shown is either
//
// - the pool's line richest in the focus keys that lag behind, while one
//   does: richest per character, against each key's share of the file;
// - a random line of the pool, while none lags (so that practice keeps
//   the variety of the file, as TIPP10 alternates a line rich in the
//   weak keys with a random one, but by need rather than by turns);
// - a line made of real words that each hold a focus key, when the pool's
//   richest line would not bring a lagging key up to its aim.
//
// A key's aim is three times its share of the file's characters read so
// far (a margin over twice, for the line just shown and for a stretch of
// the file poorer or richer than the whole); a key the file does not hold
// at all aims at 3 in a hundred. The lines of the last ten shown are
// not shown again. Every line is at most 79 characters long, so that each
// of its characters can be typed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "practice/focus_words.h"

namespace practice {

inline constexpr std::size_t longest_adapted_line = 79;
// The lines of the pool, and of the file read before the first line.
inline constexpr std::size_t pool_lines = 128;
// The file's lines read for each line shown after the first.
inline constexpr std::size_t fresh_lines_per_line = 8;
inline constexpr std::size_t unrepeated_lines = 10;
inline constexpr std::size_t made_line_length = 60;

// Random numbers in [0, 1).
using RandomNumbers = std::function<float()>;

// How often each focus key comes in some text, and its characters.
struct FocusTally {
    std::int64_t characters = 0;
    std::array<std::int64_t, most_focus_keys> keys{};

    void add(const FocusTally& other);
};

class AdaptedLines {
  public:
    explicit AdaptedLines(std::string_view focus_keys);

    // How many lines of the file to read before the next line is chosen.
    std::size_t lines_wanted() const;
    // A line of the practice file, read in order.
    void take_file_line(std::string_view line);
    // The words of the word lists.
    FocusWords& words() { return m_words; }

    // Whether the next line would be made of words, which the word lists
    // can then be read for.
    bool wants_made_line() const;
    // The next line to show.
    std::string next_line(const RandomNumbers& random);

    // The focus keys in the file read so far, and in the lines shown.
    const FocusTally& file_tally() const { return m_file; }
    const FocusTally& shown_tally() const { return m_shown; }

  private:
    struct PoolLine {
        std::string text;
        FocusTally tally;
    };
    FocusTally tally_of(std::string_view text) const;
    float aim(std::size_t key) const;
    float base_share(std::size_t key) const;
    std::vector<std::size_t> lagging_keys(const FocusTally& shown) const;
    float gain(const FocusTally& line, const std::vector<std::size_t>& keys) const;
    float richness(const FocusTally& line) const;
    bool recent(std::string_view text) const;
    void add_to_pool(std::string text);
    std::size_t richest_line(const std::vector<std::size_t>& keys) const;
    std::string take_from_pool(std::size_t index);
    std::string made_line(const RandomNumbers& random);
    std::string_view drawn_word(std::size_t key, const std::vector<std::size_t>& lagging,
                                const RandomNumbers& random, std::string_view last_word) const;
    void show(const std::string& line);

    std::string m_focus_keys;
    FocusWords m_words;
    std::vector<PoolLine> m_pool;
    std::deque<std::string> m_recent;
    std::string m_last_file_line;
    FocusTally m_file;
    FocusTally m_shown;
    bool m_first_line_chosen = false;
};

// A line of the file cut to at most 79 characters, at its last blank
// within them where it has one.
std::string fitted_line(std::string_view line);

}  // namespace practice
