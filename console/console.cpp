// The console services over a back end.
#include "console.h"

#include "keys.h"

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
std::string Console::translate(std::string key) {
    const int scan = keys::scan_code(key);
    const int n = scan - keys::scan_f1 + 1;
    if (n < 1 || n > function_key_count || m_function_key_texts[n - 1].empty()) {
        return key;
    }
    const std::string& text = m_function_key_texts[n - 1];
    m_pending.insert(m_pending.end(), text.begin() + 1, text.end());
    return std::string(1, text.front());
}

std::string Console::key_poll() {
    return wait_key_until(SteadyTime::min());
}

std::string Console::wait_key() {
    return wait_key_until(SteadyTime::max());
}

std::string Console::wait_key_until(SteadyTime deadline) {
    if (!m_pending.empty()) {
        const char next = m_pending.front();
        m_pending.pop_front();
        return std::string(1, next);
    }
    present();
    auto key = m_backend.read_key(deadline);
    return key ? translate(std::move(*key)) : std::string{};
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

// The output is given only what the queue takes, and a sound played in
// the foreground waits for the queue to play out, whether or not it was
// taken: what the console waits for is what the output plays.
void Console::queue_tones(const std::vector<Tone>& tones) {
    if (tones.empty()) {
        return;
    }
    present();
    if (m_speaker_queue.take(tones, m_backend.steady_now())) {
        m_backend.sound_output().queue(tones);
    }
    if (!m_tune_settings.background) {
        m_backend.pause_until(m_speaker_queue.end());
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
