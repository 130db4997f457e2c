// The console services that every screen of both programs talks to: the
// text screen, the key poll with its function-key texts, the speaker, the
// clock and date, the random numbers and the folders and files of the
// text files.
// Screens never reach past this class to a terminal, a sound device or the
// system clock, so each of them runs headless in a test.
#pragma once

#include <array>
#include <chrono>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "console/backend.h"
#include "console/files/file_lock.h"
#include "console/keys.h"
#include "console/numbers.h"
#include "console/screen.h"
#include "console/speaker.h"

namespace console {

inline constexpr int function_key_count = 10;
inline constexpr std::size_t function_key_text_limit = 15;

class Console {
  public:
    explicit Console(Backend& backend);

    // Screen.
    void set_width(int columns) { m_screen.set_width(columns); }
    void clear() { m_screen.clear(); }
    void locate(int row, int column) { m_screen.locate(row, column); }
    void show_cursor() { m_screen.set_cursor_visible(true); }
    void hide_cursor() { m_screen.set_cursor_visible(false); }
    void set_cursor_shape(int start, int end) { m_screen.set_cursor_shape(start, end); }
    void set_colour(Colour colour) { m_screen.set_colour(colour); }
    void write(std::string_view item) { m_screen.write(item); }
    void write_number(float value);
    void line_end() { m_screen.line_end(); }
    void tab(int column) { m_screen.tab(column); }
    // Places the cursor and writes one item there.
    void write_at(int row, int column, std::string_view item);
    int row() const { return m_screen.row(); }
    int column() const { return m_screen.column(); }
    const Screen& screen() const { return m_screen; }

    // Keyboard. Every wait shows what was drawn first.
    std::optional<Key> key_poll();
    // Polls until a key comes, waiting in the operating system meanwhile.
    Key wait_key();
    // As wait_key, but gives up at the deadline with no key.
    std::optional<Key> wait_key_until(SteadyTime deadline);
    // Drops every key that waits.
    void empty_keyboard();
    // Gives function key n (1 to 10) a text of up to 15 characters, which a
    // press delivers one character per poll; an empty text restores the
    // key's code pair.
    void set_function_key_text(int n, std::string text);
    // Whether a character of the PC character set typed at a UTF-8
    // terminal is a key (é as 130), or only ASCII is, as at start.
    void set_typed_characters(TypedCharacters typed) { m_backend.set_typed_characters(typed); }

    // Speaker.
    void beep();
    void play(std::string_view note_string);

    // Clock and date.
    std::string clock_text();
    std::string date_text();
    // The moment of the local calendar, for the time of a record.
    LocalTime local_time() { return m_backend.local_now(); }
    SteadyTime steady_now() { return m_backend.steady_now(); }
    // When the clock text will next read differently.
    SteadyTime next_clock_change();
    // Shows what was drawn and waits a moment, so that an animation can be
    // seen; virtual time in tests.
    void drawing_pause(std::chrono::milliseconds length);

    // Random numbers.
    float random_number() { return m_random.next(); }
    void reseed(std::int32_t seed) { m_random.reseed(seed); }

    // Folders of the text files.
    std::filesystem::path current_directory() { return m_backend.current_directory(); }
    std::vector<std::filesystem::path> drive_directories() { return m_backend.drive_directories(); }
    std::filesystem::path user_data_directory() { return m_backend.user_data_directory(); }

    // Runs a file operation (see FileWork: it owns what it works on) and
    // returns its result; what it throws comes out here. A slow file system
    // keeps the program waiting, but Ctrl-C and the other stop signals
    // still end it.
    template <typename Operation>
    auto wait_for_file(Operation operation) {
        const auto task = std::make_shared<FileTask<Operation>>(std::move(operation));
        m_backend.wait_for_file(task);
        return task->take_result();
    }

    // Locks the file (FileLock), waiting while another program holds it.
    // A wait longer than half a second shows `waiting_text` on row 25 until
    // it ends; the row is then as it was.
    FileLock lock_file(const std::filesystem::path& file, std::string_view waiting_text);

    // Shows what was drawn now (done before every wait anyway).
    void present();

    // The back end's wait for file operations, for code that runs its own
    // (FileWork) instead of one operation through wait_for_file.
    FileWait file_wait();

  private:
    Key translate(Key key);
    FileLock try_lock(const std::filesystem::path& file);
    void queue_tones(const std::vector<Tone>& tones);

    Backend& m_backend;
    Screen m_screen;
    std::uint64_t m_presented_generation = ~std::uint64_t{0};
    std::array<std::string, function_key_count> m_function_key_texts{};
    std::deque<char> m_pending;  // the rest of a function key's text
    TuneSettings m_tune_settings{};
    SpeakerQueue m_speaker_queue;
    Random m_random{};
};

}  // namespace console
