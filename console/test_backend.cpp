// The test terminal's virtual keyboard, clock, speaker and folders.
#include "console/test_backend.h"

#include <stdlib.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <system_error>

#include "console/utf8.h"

namespace console {

namespace {
// A folder of its own for every test terminal, made under a name no one
// else holds: a name made of the process id would meet the leftovers of an
// earlier run (another user's, which cannot be removed) once the id comes
// round again.
std::filesystem::path make_root() {
    std::string name = (std::filesystem::temp_directory_path() / "typing-test-XXXXXX").string();
    if (::mkdtemp(name.data()) == nullptr) {
        throw std::filesystem::filesystem_error("cannot make the test terminal's folder", name,
                                                std::error_code(errno, std::generic_category()));
    }
    const std::filesystem::path root = name;
    // Readable by every user, as a folder made the usual way: a test that
    // drops its privileges still reaches the files inside.
    namespace fs = std::filesystem;
    fs::permissions(root, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    for (char drive = 'b'; drive < 'a' + drive_count; ++drive) {
        std::filesystem::create_directories(root / std::string(1, drive));
    }
    return root;
}
}  // namespace

TestBackend::TestBackend() : m_root(make_root()) {
    set_local_time(LocalTime{2026, 12, 22, 10, 0, 0, 0});
}

TestBackend::~TestBackend() {
    std::error_code ignored;
    std::filesystem::remove_all(m_root, ignored);
}

// A key given while none waits starts a new script: its delay counts from
// now, not from a key read long ago.
void TestBackend::add_key(ScriptedKey key) {
    if (m_keys.empty()) {
        m_last_read = std::max(m_last_read, m_now);
    }
    m_keys.push_back(key);
}

void TestBackend::press(Key key, std::chrono::milliseconds delay) {
    add_key(ScriptedKey{key, delay});
}

void TestBackend::type(std::string_view text, std::chrono::milliseconds delay) {
    for (const char character : text) {
        press(keys::character(character), delay);
    }
}

void TestBackend::type_utf8(std::string_view text, std::chrono::milliseconds delay) {
    Utf8Character character;
    for (std::size_t at = 0; at < text.size();) {
        auto step = character.start(static_cast<unsigned char>(text[at++]));
        while (step == Utf8Character::Step::open && at < text.size()) {
            step = character.take(static_cast<unsigned char>(text[at++]));
        }
        if (step != Utf8Character::Step::whole) {
            throw std::invalid_argument("typed text that is not UTF-8");
        }
        const char32_t code_point = character.code_point();
        if (code_point < 0x80) {
            press(keys::character(static_cast<int>(code_point)), delay);
        } else if (const std::optional<Key> key = typed_character_key(code_point)) {
            add_key(ScriptedKey{*key, delay, KeyOrigin::typed_character});
        } else {
            throw std::invalid_argument("a typed character with no key of the PC");
        }
    }
}

void TestBackend::at(std::chrono::nanoseconds delay, std::function<void()> action) {
    m_actions.push_back(TimedAction{m_now + delay, std::move(action)});
}

// An action may set another one; that one waits for the next poll or pause.
void TestBackend::run_due_actions() {
    std::vector<TimedAction> due;
    for (auto it = m_actions.begin(); it != m_actions.end();) {
        if (it->moment <= m_now) {
            due.push_back(std::move(*it));
            it = m_actions.erase(it);
        } else {
            ++it;
        }
    }
    std::sort(due.begin(), due.end(),
              [](const TimedAction& a, const TimedAction& b) { return a.moment < b.moment; });
    for (TimedAction& timed : due) {
        timed.action();
    }
}

std::optional<Key> TestBackend::read_key(SteadyTime deadline) {
    std::optional<Key> key = next_taken_key(deadline);
    run_due_actions();
    return key;
}

// A typed character that the program does not take is read and dropped; a
// wait goes on for the key after it, a single poll gives nothing.
std::optional<Key> TestBackend::next_taken_key(SteadyTime deadline) {
    for (;;) {
        const std::optional<ScriptedKey> scripted = next_scripted_key(deadline);
        if (!scripted) {
            return std::nullopt;
        }
        if (scripted->origin == KeyOrigin::script || m_typed == TypedCharacters::pc_character_set) {
            return scripted->key;
        }
        if (deadline <= m_now) {
            return std::nullopt;
        }
    }
}

// A key is ready once its delay has passed since the previous key was read.
std::optional<TestBackend::ScriptedKey> TestBackend::next_scripted_key(SteadyTime deadline) {
    ++m_polls;
    const bool single_poll = deadline <= m_now;
    if (m_keys.empty()) {
        if (deadline == SteadyTime::max()) {
            throw ScriptExhausted();
        }
        m_now = single_poll ? m_now + m_poll_time : deadline;
        return std::nullopt;
    }
    const SteadyTime ready = m_last_read + m_keys.front().delay;
    if (single_poll) {
        m_now += m_poll_time;
        if (ready > m_now) {
            return std::nullopt;
        }
    } else if (ready > deadline) {
        m_now = deadline;
        return std::nullopt;
    } else {
        m_now = std::max(m_now + m_poll_time, ready);
    }
    const ScriptedKey key = m_keys.front();
    m_keys.pop_front();
    m_last_read = m_now;
    return key;
}

void TestBackend::pause_until(SteadyTime moment) {
    m_now = std::max(m_now, moment);
    run_due_actions();
}

void TestBackend::set_local_time(const LocalTime& time) {
    using namespace std::chrono;
    const sys_days day = year_month_day{year{time.year}, month{static_cast<unsigned>(time.month)},
                                        std::chrono::day{static_cast<unsigned>(time.day)}};
    const auto moment = day + hours{time.hour} + minutes{time.minute} + seconds{time.second} +
                        milliseconds{time.hundredth * 10};
    m_wall_at_start = moment - (m_now - SteadyTime{});
}

LocalTime TestBackend::local_now() {
    using namespace std::chrono;
    const auto moment = m_wall_at_start + (m_now - SteadyTime{});
    const sys_days day = floor<days>(moment);
    const year_month_day date{day};
    const hh_mm_ss<nanoseconds> time{moment - day};
    return LocalTime{static_cast<int>(date.year()),
                     static_cast<int>(static_cast<unsigned>(date.month())),
                     static_cast<int>(static_cast<unsigned>(date.day())),
                     static_cast<int>(time.hours().count()),
                     static_cast<int>(time.minutes().count()),
                     static_cast<int>(time.seconds().count()),
                     static_cast<int>(duration_cast<milliseconds>(time.subseconds()).count() / 10)};
}

std::vector<std::filesystem::path> TestBackend::drive_directories() {
    std::vector<std::filesystem::path> drives{m_root};
    for (char drive = 'b'; drive < 'a' + drive_count; ++drive) {
        drives.push_back(m_root / std::string(1, drive));
    }
    return drives;
}

void TestBackend::RecordingOutput::queue(const std::vector<Tone>& tones) {
    for (const Tone& tone : tones) {
        m_owner.m_played.push_back(PlayedTone{tone, m_owner.m_now});
    }
}

std::string TestTerminal::row(int row) const {
    std::string text = console.screen().row_text(row);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::string TestTerminal::text_at(int row, int column, std::size_t length) const {
    return console.screen().row_text(row).substr(column - 1, length);
}

}  // namespace console
