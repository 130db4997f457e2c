// The test terminal: the console services over memory. Keys come from a
// script, time from a virtual clock that moves only when the program polls,
// waits or plays in the foreground, sounds are recorded and the files live
// in a temporary folder. A 30-second
// race runs in milliseconds. Actions of the test (another program letting
// go of a lock) can be set for moments of the virtual clock.
#pragma once

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/backend.h"
#include "console/console.h"

namespace console {

// Raised when the program waits for a key and the script has none left:
// the end of a scripted session.
class ScriptExhausted : public std::runtime_error {
  public:
    ScriptExhausted() : std::runtime_error("the key script is used up") {}
};

struct PlayedTone {
    Tone tone;
    SteadyTime queued_at;
};

class TestBackend : public Backend {
  public:
    // The virtual time one key poll takes when nothing waits.
    static constexpr std::chrono::microseconds default_poll_time{100};

    TestBackend();
    ~TestBackend() override;

    // Script: keys, each arriving `delay` after the previous one was read
    // (or after the script was given, for the first).
    void press(Key key, std::chrono::milliseconds delay = {});
    // Each character of `text` as one key.
    void type(std::string_view text, std::chrono::milliseconds delay = {});
    // `text` in UTF-8 as a terminal in a UTF-8 locale types it: an ASCII
    // character as its key, any other as the key of its byte in the PC
    // character set, which comes through only while the program takes
    // such characters, and is dropped whole otherwise, as the terminal's
    // key decoder drops it. Throws std::invalid_argument for text that is
    // not UTF-8 or holds a character with no such key.
    void type_utf8(std::string_view text, std::chrono::milliseconds delay = {});
    std::size_t keys_left() const { return m_keys.size(); }

    // Virtual clock.
    void set_local_time(const LocalTime& time);
    void advance(std::chrono::nanoseconds length) { m_now += length; }
    void set_poll_time(std::chrono::nanoseconds length) { m_poll_time = length; }
    std::chrono::nanoseconds elapsed() const { return m_now - SteadyTime{}; }
    // Runs `action` once the virtual clock has moved `delay` on from now,
    // at the end of the poll or pause that gets it there.
    void at(std::chrono::nanoseconds delay, std::function<void()> action);

    const std::vector<PlayedTone>& played() const { return m_played; }
    std::size_t presents() const { return m_presents; }
    std::size_t polls() const { return m_polls; }

    // The temporary folder that holds the current directory (drive a:) and
    // the folders of drives b: to h:.
    const std::filesystem::path& root() const { return m_root; }
    // The user's own data folder: "own" in the temporary folder, made only
    // when the program makes it.
    std::filesystem::path own_folder() const { return m_root / "own"; }

    // Backend.
    void present(const Screen&) override { ++m_presents; }
    std::optional<Key> read_key(SteadyTime deadline) override;
    void set_typed_characters(TypedCharacters typed) override { m_typed = typed; }
    TypedCharacters typed_characters() const { return m_typed; }
    void pause_until(SteadyTime moment) override;
    SteadyTime steady_now() override { return m_now; }
    LocalTime local_now() override;
    SoundOutput& sound_output() override { return m_sound; }
    std::filesystem::path current_directory() override { return m_root; }
    std::vector<std::filesystem::path> drive_directories() override;
    std::filesystem::path user_data_directory() override { return own_folder(); }

  private:
    enum class KeyOrigin { script, typed_character };
    struct ScriptedKey {
        Key key;
        std::chrono::nanoseconds delay;
        KeyOrigin origin = KeyOrigin::script;
    };

    void add_key(ScriptedKey key);
    std::optional<Key> next_taken_key(SteadyTime deadline);
    std::optional<ScriptedKey> next_scripted_key(SteadyTime deadline);
    void run_due_actions();

    class RecordingOutput final : public SoundOutput {
      public:
        explicit RecordingOutput(TestBackend& owner) : m_owner(owner) {}
        void queue(const std::vector<Tone>& tones) override;
        void silence() override {}

      private:
        TestBackend& m_owner;
    };

    struct TimedAction {
        SteadyTime moment;
        std::function<void()> action;
    };

    std::deque<ScriptedKey> m_keys;
    std::vector<TimedAction> m_actions;
    SteadyTime m_now{};
    SteadyTime m_last_read{};
    std::chrono::nanoseconds m_poll_time = default_poll_time;
    TypedCharacters m_typed = TypedCharacters::ascii;
    std::chrono::sys_time<std::chrono::nanoseconds> m_wall_at_start;
    RecordingOutput m_sound{*this};
    std::vector<PlayedTone> m_played;
    std::size_t m_presents = 0;
    std::size_t m_polls = 0;
    std::filesystem::path m_root;
};

// A console over a test back end, with the screen readers tests want.
class TestTerminal {
  public:
    TestTerminal() : console(backend) {}

    // The characters of a row, trailing blanks removed.
    std::string row(int row) const;
    // The characters of a row from `column`, `length` of them.
    std::string text_at(int row, int column, std::size_t length) const;
    const Cell& cell(int row, int column) const { return console.screen().cell(row, column); }

    TestBackend backend;
    Console console;
};

}  // namespace console
