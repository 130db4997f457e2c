// The console services over a back end.
#include "console/console.h"

#include <algorithm>
#include <optional>

namespace console {

namespace {

// A lock held by another program is tried again after each pause on the
// console's clock, so that the wait shows on row 25 in time (and runs on
// the virtual clock in tests); the pause answers the stop signals as every
// wait does.
constexpr auto lock_retry = std::chrono::milliseconds(20);
constexpr auto lock_wait_shown_after = std::chrono::milliseconds(500);
constexpr int note_row = 25;

// A note on row 25 while a wait lasts; the row, the cursor and the colour
// are as they were once it goes.
class RowNote {
  public:
    RowNote(Screen& screen, std::string_view text)
        : m_screen(screen),
          m_kept(screen.row_cells(note_row)),
          m_cursor(screen.cursor()),
          m_colour(screen.colour()) {
        // Column 80 stays as it is: a write there would wrap and scroll.
        std::string line(text.substr(0, static_cast<std::size_t>(screen.width() - 1)));
        line.resize(static_cast<std::size_t>(screen.width() - 1), ' ');
        screen.set_colour(normal_colours);
        screen.locate(note_row, 1);
        screen.write(line);
        restore_cursor();
    }
    ~RowNote() {
        m_screen.restore_row(note_row, m_kept);
        restore_cursor();
    }
    RowNote(const RowNote&) = delete;
    RowNote& operator=(const RowNote&) = delete;

  private:
    void restore_cursor() {
        m_screen.locate(m_cursor.row, m_cursor.column);
        m_screen.set_colour(m_colour);
    }

    Screen& m_screen;
    RowCells m_kept;
    Cursor m_cursor;
    Colour m_colour;
};

}  // namespace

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

FileWait Console::file_wait() {
    return [this](const std::shared_ptr<FileWork>& work) { m_backend.wait_for_file(work); };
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

namespace console {

FileLock Console::try_lock(const std::filesystem::path& file) {
    return wait_for_file([file] { return FileLock(file, LockWait::not_at_all); });
}

FileLock Console::lock_file(const std::filesystem::path& file, std::string_view waiting_text) {
    FileLock lock = try_lock(file);
    const SteadyTime shown_from = m_backend.steady_now() + lock_wait_shown_after;
    std::optional<RowNote> note;
    while (lock.busy()) {
        if (!note && m_backend.steady_now() >= shown_from) {
            note.emplace(m_screen, waiting_text);
            present();
        }
        m_backend.pause_until(m_backend.steady_now() + lock_retry);
        lock = try_lock(file);
    }
    return lock;
}

}  // namespace console
