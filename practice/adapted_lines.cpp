// The choice of the practice lines of --adapt.
#include "practice/adapted_lines.h"

#include <algorithm>

namespace practice {

namespace {

constexpr float aim_over_file = 3;
// A word of a made line is the richest of this many drawn at random.
constexpr int word_draws = 3;
// The share of the characters that a focus key the file lacks aims at,
// over aim_over_file.
constexpr float least_base_share = 0.01f;

std::size_t pick(const RandomNumbers& random, std::size_t count) {
    const auto index = static_cast<std::size_t>(random() * static_cast<float>(count));
    return std::min(index, count - 1);
}

}  // namespace

void FocusTally::add(const FocusTally& other) {
    characters += other.characters;
    for (std::size_t key = 0; key < keys.size(); ++key) {
        keys[key] += other.keys[key];
    }
}

std::string fitted_line(std::string_view line) {
    if (line.size() <= longest_adapted_line) {
        return std::string(line);
    }
    const std::size_t blank = line.rfind(' ', longest_adapted_line);
    const std::size_t end =
        blank != std::string_view::npos && blank > 0 ? blank : longest_adapted_line;
    return std::string(line.substr(0, end));
}

AdaptedLines::AdaptedLines(std::string_view focus_keys)
    : m_focus_keys(focus_keys.substr(0, most_focus_keys)), m_words(m_focus_keys) {}

std::size_t AdaptedLines::lines_wanted() const {
    return m_first_line_chosen ? fresh_lines_per_line : pool_lines;
}

void AdaptedLines::take_file_line(std::string_view line) {
    std::string text = fitted_line(line);
    m_file.add(tally_of(text));
    m_words.take_words_of_line(text);
    m_last_file_line = text;
    if (!text.empty() && !recent(text)) {
        add_to_pool(std::move(text));
    }
}

bool AdaptedLines::wants_made_line() const {
    const std::vector<std::size_t> keys = lagging_keys(m_shown);
    if (keys.empty()) {
        return false;
    }
    if (m_pool.empty()) {
        return true;
    }
    const float best = gain(m_pool[richest_line(keys)].tally, keys);
    return best < aim_over_file * static_cast<float>(keys.size());
}

std::string AdaptedLines::next_line(const RandomNumbers& random) {
    m_first_line_chosen = true;
    const std::vector<std::size_t> keys = lagging_keys(m_shown);
    std::string line;
    const auto has_words = [&](std::size_t key) { return !m_words.words_of(key).empty(); };
    if (wants_made_line() && std::any_of(keys.begin(), keys.end(), has_words)) {
        line = made_line(random);
    }
    if (line.empty() && !m_pool.empty()) {
        line = take_from_pool(keys.empty() ? pick(random, m_pool.size()) : richest_line(keys));
    }
    if (line.empty()) {  // a file of a line or two, all shown lately
        line = m_last_file_line;
    }
    show(line);
    return line;
}

FocusTally AdaptedLines::tally_of(std::string_view text) const {
    FocusTally tally;
    tally.characters = static_cast<std::int64_t>(text.size());
    for (std::size_t key = 0; key < m_focus_keys.size(); ++key) {
        tally.keys[key] = std::count(text.begin(), text.end(), m_focus_keys[key]);
    }
    return tally;
}

// The key's share of the characters of the file read so far.
float AdaptedLines::base_share(std::size_t key) const {
    if (m_file.characters == 0 || m_file.keys[key] == 0) {
        return least_base_share;
    }
    return static_cast<float>(m_file.keys[key]) / static_cast<float>(m_file.characters);
}

float AdaptedLines::aim(std::size_t key) const {
    return aim_over_file * base_share(key);
}

// Before the first line every key lags.
std::vector<std::size_t> AdaptedLines::lagging_keys(const FocusTally& shown) const {
    std::vector<std::size_t> keys;
    for (std::size_t key = 0; key < m_focus_keys.size(); ++key) {
        const float wanted = aim(key) * static_cast<float>(shown.characters);
        if (shown.characters == 0 || static_cast<float>(shown.keys[key]) < wanted) {
            keys.push_back(key);
        }
    }
    return keys;
}

// How many times its share of the file each key comes in the line, added
// up over `keys`.
float AdaptedLines::gain(const FocusTally& line, const std::vector<std::size_t>& keys) const {
    if (line.characters == 0) {
        return 0;
    }
    float sum = 0;
    for (const std::size_t key : keys) {
        const float share =
            static_cast<float>(line.keys[key]) / static_cast<float>(line.characters);
        sum += share / base_share(key);
    }
    return sum;
}

float AdaptedLines::richness(const FocusTally& line) const {
    std::vector<std::size_t> keys(m_focus_keys.size());
    for (std::size_t key = 0; key < keys.size(); ++key) {
        keys[key] = key;
    }
    return gain(line, keys);
}

bool AdaptedLines::recent(std::string_view text) const {
    return std::find(m_recent.begin(), m_recent.end(), text) != m_recent.end();
}

// A full pool keeps the richest lines: a new line takes the place of the
// poorest when it is richer.
void AdaptedLines::add_to_pool(std::string text) {
    const auto same = [&](const PoolLine& line) { return line.text == text; };
    if (std::any_of(m_pool.begin(), m_pool.end(), same)) {
        return;
    }
    PoolLine line{std::move(text), {}};
    line.tally = tally_of(line.text);
    if (m_pool.size() < pool_lines) {
        m_pool.push_back(std::move(line));
        return;
    }
    const auto poorest =
        std::min_element(m_pool.begin(), m_pool.end(), [&](const PoolLine& a, const PoolLine& b) {
            return richness(a.tally) < richness(b.tally);
        });
    if (richness(poorest->tally) < richness(line.tally)) {
        *poorest = std::move(line);
    }
}

std::size_t AdaptedLines::richest_line(const std::vector<std::size_t>& keys) const {
    std::size_t best = 0;
    for (std::size_t index = 1; index < m_pool.size(); ++index) {
        if (gain(m_pool[index].tally, keys) > gain(m_pool[best].tally, keys)) {
            best = index;
        }
    }
    return best;
}

std::string AdaptedLines::take_from_pool(std::size_t index) {
    std::string text = std::move(m_pool[index].text);
    m_pool.erase(m_pool.begin() + static_cast<std::ptrdiff_t>(index));
    return text;
}

// Word by word, each for the key that lags furthest behind its aim (as
// the words so far leave it), until the next word would not fit; empty
// when no word holds a focus key.
std::string AdaptedLines::made_line(const RandomNumbers& random) {
    FocusTally shown = m_shown;
    std::string line;
    std::string_view last_word;
    for (;;) {
        std::size_t chosen = m_focus_keys.size();
        float furthest = 0;
        for (std::size_t key = 0; key < m_focus_keys.size(); ++key) {
            const float behind = (aim(key) * static_cast<float>(shown.characters) -
                                  static_cast<float>(shown.keys[key])) /
                                 base_share(key);
            if (!m_words.words_of(key).empty() &&
                (chosen == m_focus_keys.size() || behind > furthest)) {
                chosen = key;
                furthest = behind;
            }
        }
        if (chosen == m_focus_keys.size()) {
            return line;
        }
        const std::string_view word = drawn_word(chosen, lagging_keys(shown), random, last_word);
        if (line.size() + (line.empty() ? 0 : 1) + word.size() > made_line_length) {
            return line;
        }
        line += (line.empty() ? "" : " ") + std::string(word);
        shown.add(tally_of(std::string(word) + " "));
        last_word = word;
    }
}

// Of a few words of `key` drawn at random, the one richest in the lagging
// keys: richer lines than a single draw, and still no two alike. The word
// before is not drawn again while there is another.
std::string_view AdaptedLines::drawn_word(std::size_t key, const std::vector<std::size_t>& lagging,
                                          const RandomNumbers& random,
                                          std::string_view last_word) const {
    const std::vector<std::string_view> words = m_words.words_of(key);
    std::string_view best = words.front();
    float best_gain = -1;
    for (int draw = 0; draw < word_draws; ++draw) {
        const std::string_view word = words[pick(random, words.size())];
        if (word == last_word && words.size() > 1) {
            continue;
        }
        const float word_gain = gain(tally_of(std::string(word) + " "), lagging);
        if (word_gain > best_gain) {
            best = word;
            best_gain = word_gain;
        }
    }
    return best;
}

void AdaptedLines::show(const std::string& line) {
    m_shown.add(tally_of(line));
    m_recent.push_back(line);
    if (m_recent.size() > unrepeated_lines) {
        m_recent.pop_front();
    }
}

}  // namespace practice
