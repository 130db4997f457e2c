// The console services over a back end.
#include "console.h"

#include <algorithm>

namespace console {

Console::Console(Backend& backend) : m_backend(backend) {}

void Console::write_number(float value) {
    m_screen.write(printed_number(value));
}

void Console::write_at(int row, int column, std::string_view item) {
    m_screen.locate(row, column);
    m_screen.write(item);
}

void Console::present() {
    if (m_screen.generation() != m_presented_generation) {
        m_backend.present(m_screen);
        m_presented_generation = m_screen.generation();
    }
}

// A function key that has a text delivers its first character now and the
// rest on the following polls.
Key Console::translate(Key key) {
    const int n = key.scan - keys::scan_f1 + 1;
    if (!key.is_extended() || n < 1 || n > function_key_count ||
        m_function_key_texts[n - 1].empty()) {
        return key;
    }
    const std::string& text = m_function_key_texts[n - 1];
    m_pending.insert(m_pending.end(), text.begin() + 1, text.end());
    return keys::character(text.front());
}

std::optional<Key> Console::key_poll() {
    return wait_key_until(SteadyTime::min());
}

Key Console::wait_key() {
    for (;;) {
        if (const std::optional<Key> key = wait_key_until(SteadyTime::max())) {
            return *key;
        }
    }
}

std::optional<Key> Console::wait_key_until(SteadyTime deadline) {
    if (!m_pending.empty()) {
        const char next = m_pending.front();
        m_pending.pop_front();
        return keys::character(next);
    }
    present();
    const std::optional<Key> key = m_backend.read_key(deadline);
    return key ? std::optional<Key>(translate(*key)) : std::nullopt;
}

void Console::empty_keyboard() {
    m_pending.clear();
    while (m_backend.read_key(SteadyTime::min())) {
    }
}

void Console::set_function_key_text(int n, std::string text) {
    if (n < 1 || n > function_key_count) {
        return;
    }
    if (text.size() > function_key_text_limit) {
        text.resize(function_key_text_limit);
    }
    m_function_key_texts[n - 1] = std::move(text);
}

void Console::queue_tones(const std::vector<Tone>& tones) {
    if (tones.empty()) {
        return;
    }
    present();
    const SteadyTime now = m_backend.steady_now();
    Seconds total{};
    for (const Tone& tone : tones) {
        total += tone.length();
    }
    m_sound_end =
        std::max(m_sound_end, now) + std::chrono::duration_cast<SteadyClock::duration>(total);
    m_backend.sound_output().queue(tones);
    if (!m_tune_settings.background) {
        m_backend.pause_until(m_sound_end);
    }
}

void Console::beep() {
    queue_tones({beep_tone()});
}

void Console::play(std::string_view note_string) {
    queue_tones(parse_note_string(note_string, m_tune_settings));
}

std::string Console::clock_text() {
    return console::clock_text(m_backend.local_now());
}

std::string Console::date_text() {
    return console::date_text(m_backend.local_now());
}

SteadyTime Console::next_clock_change() {
    const LocalTime now = m_backend.local_now();
    return m_backend.steady_now() + time_to_clock_change(now);
}

void Console::drawing_pause(std::chrono::milliseconds length) {
    present();
    m_backend.pause_until(m_backend.steady_now() + length);
}

}  // namespace console
