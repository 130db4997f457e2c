// The words that --adapt makes its own practice lines of: real words that
// each hold a focus key, from the practice file and the word lists. For
// each focus key a few dozen are kept, those richest in it (with a little
// of chance mixed in, so that they are not all of one length or one
// beginning), whatever the number of words read: the memory stays the
// same for a practice file of a gigabyte.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace practice {

inline constexpr std::size_t most_focus_keys = 4;
inline constexpr std::size_t words_kept_per_key = 64;

class FocusWords {
  public:
    explicit FocusWords(std::string_view focus_keys);

    // Each word of a practice line: a run of letters (the PC character
    // set's letters included) of 2 to 20 of them.
    void take_words_of_line(std::string_view line);
    // A word of a word list, taken only when it is all small ASCII letters
    // (a list's names and words with accents or apostrophes are left out),
    // of three letters or more, with a vowel, and no Roman numeral.
    void take_list_word(std::string_view word);
    // The words another bank of the same focus keys kept.
    void take_all(const FocusWords& other);

    // The words kept that hold focus key `key` (its place in the focus keys).
    std::vector<std::string_view> words_of(std::size_t key) const;
    const std::string& focus_keys() const { return m_focus_keys; }

  private:
    struct Word {
        float score = 0;
        std::string text;
    };
    void take(std::string_view word);
    void take_for_key(std::size_t key, std::string_view word);

    std::string m_focus_keys;
    std::array<std::vector<Word>, most_focus_keys> m_words;
    // The score of the poorest word kept, once a key's words are full.
    std::array<float, most_focus_keys> m_poorest_scores{};
};

// A letter of a practice line's words: an ASCII letter, or a character of
// the PC character set above 127 (accented letters and the like).
bool is_word_letter(char character);

}  // namespace practice
