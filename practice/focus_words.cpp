// The words kept for each focus key.
#include "practice/focus_words.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace practice {

namespace {

constexpr std::size_t shortest_word = 2;
// A list's words of two letters are mostly abbreviations.
constexpr std::size_t shortest_list_word = 3;
constexpr std::size_t longest_word = 20;
// How much chance weighs beside a word's richness in its key: enough to
// let a word of three e in seven letters stand beside one of two in three.
constexpr float chance_weight = 0.2f;

// A number in [0, 1) fixed for each word (FNV-1a), so that the words kept
// are the same in every run.
float word_chance(std::string_view word) {
    std::uint32_t hash = 2166136261u;
    for (const char character : word) {
        hash = (hash ^ static_cast<unsigned char>(character)) * 16777619u;
    }
    return static_cast<float>(hash >> 8) / static_cast<float>(1u << 24);
}

// How often the key comes per character typed, the word's blank included.
float richness(std::string_view word, char key) {
    const auto count = std::count(word.begin(), word.end(), key);
    return static_cast<float>(count) / static_cast<float>(word.size() + 1);
}

// Whether a word reads as a Roman numeral (xiv, mcmxc), as a word list's
// numerals do; a few rare forms that are no numeral read as one too.
bool is_roman_numeral(std::string_view word) {
    constexpr std::array<std::string_view, 13> parts = {"m",  "cm", "d",  "cd", "c",  "xc", "l",
                                                        "xl", "x",  "ix", "v",  "iv", "i"};
    std::size_t at = 0;
    for (const std::string_view part : parts) {
        const int most =
            part.size() == 1 && std::string_view("mcxi").find(part) != std::string_view::npos ? 3
                                                                                              : 1;
        for (int n = 0; n < most && word.substr(at).starts_with(part); ++n) {
            at += part.size();
        }
    }
    return at == word.size();
}

// A word of a list worth typing: small letters alone, no abbreviation
// without a vowel (qt, sq) and no Roman numeral.
bool practice_word(std::string_view word) {
    return word.size() >= shortest_list_word &&
           std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; }) &&
           word.find_first_of("aeiouy") != std::string_view::npos && !is_roman_numeral(word);
}

}  // namespace

bool is_word_letter(char character) {
    const auto code = static_cast<unsigned char>(character);
    return (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z') || code >= 128;
}

FocusWords::FocusWords(std::string_view focus_keys)
    : m_focus_keys(focus_keys.substr(0, most_focus_keys)) {}

void FocusWords::take_words_of_line(std::string_view line) {
    std::size_t start = 0;
    while (start < line.size()) {
        while (start < line.size() && !is_word_letter(line[start])) {
            ++start;
        }
        std::size_t end = start;
        while (end < line.size() && is_word_letter(line[end])) {
            ++end;
        }
        take(line.substr(start, end - start));
        start = end;
    }
}

void FocusWords::take_list_word(std::string_view word) {
    if (practice_word(word)) {
        take(word);
    }
}

void FocusWords::take_all(const FocusWords& other) {
    for (const auto& words : other.m_words) {
        for (const Word& word : words) {
            take(word.text);
        }
    }
}

std::vector<std::string_view> FocusWords::words_of(std::size_t key) const {
    std::vector<std::string_view> words;
    if (key < m_words.size()) {
        for (const Word& word : m_words[key]) {
            words.push_back(word.text);
        }
    }
    return words;
}

void FocusWords::take(std::string_view word) {
    if (word.size() < shortest_word || word.size() > longest_word) {
        return;
    }
    for (std::size_t key = 0; key < m_focus_keys.size(); ++key) {
        if (word.find(m_focus_keys[key]) != std::string_view::npos) {
            take_for_key(key, word);
        }
    }
}

// The richest words are kept: a new one takes the place of the poorest
// when it is richer. Most words of a long list are poorer than every word
// kept, and are told so by one comparison.
void FocusWords::take_for_key(std::size_t key, std::string_view word) {
    std::vector<Word>& words = m_words[key];
    const float score = richness(word, m_focus_keys[key]) + chance_weight * word_chance(word);
    const bool full = words.size() == words_kept_per_key;
    if (full && score <= m_poorest_scores[key]) {
        return;
    }
    if (std::any_of(words.begin(), words.end(), [&](const Word& w) { return w.text == word; })) {
        return;
    }
    const auto by_score = [](const Word& a, const Word& b) { return a.score < b.score; };
    if (full) {
        *std::min_element(words.begin(), words.end(), by_score) = {score, std::string(word)};
    } else {
        words.push_back({score, std::string(word)});
    }
    if (words.size() == words_kept_per_key) {
        m_poorest_scores[key] = std::min_element(words.begin(), words.end(), by_score)->score;
    }
}

}  // namespace practice
