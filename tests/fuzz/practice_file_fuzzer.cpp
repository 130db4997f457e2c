// Fuzzes keyhaven over an arbitrary practice file: the program runs from its
// title screen through practice (a few keys, lines ended by Enter, the wrap
// to the first line) to its end on the test terminal, and every practice
// line it hands out is a non-empty line of at most 255 characters; with
// focus keys (the file's first characters) every line of --adapt is a
// non-empty line of at most 79.
#include <algorithm>
#include <fstream>
#include <optional>
#include <string>

#include "console/error_stop.h"
#include "console/test_backend.h"
#include "fuzz_input.h"
#include "practice/adapted_practice.h"
#include "practice/keyhaven.h"
#include "practice/practice_file.h"

namespace {

// Ends the run at the first wait with no key left in the script, instead
// of waiting for ever on the virtual clock.
class ScriptBackend : public console::TestBackend {
  public:
    std::optional<console::Key> read_key(console::SteadyTime deadline) override {
        if (keys_left() == 0 && deadline > steady_now()) {
            throw console::ScriptExhausted();
        }
        return TestBackend::read_key(deadline);
    }
};

void write_practice_file(const std::filesystem::path& folder, const std::uint8_t* data,
                         std::size_t size) {
    std::ofstream file(folder / practice::practice_file_name, std::ios::binary);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void hand_out_lines(const std::filesystem::path& path) {
    ScriptBackend backend;
    console::Console console(backend);
    practice::ProgramValues values;
    values.practice_file_path = path;
    fuzz::require(practice::open_for_practice(console, values), "the file cannot be opened");
    for (int count = 0; count < 8; ++count) {
        const practice::PracticeLine next = practice::next_practice_line(console, values);
        if (next.outcome != practice::LineOutcome::line) {
            fuzz::require(count == 0 && next.outcome == practice::LineOutcome::no_lines,
                          "a file that gave a line has none later");
            return;
        }
        fuzz::require(!next.text.empty() && next.text.size() <= 255, "a bad practice line");
    }
}

void hand_out_adapted_lines(const std::filesystem::path& path, std::string focus_keys) {
    ScriptBackend backend;
    console::Console console(backend);
    practice::ProgramValues values;
    values.practice_file_path = path;
    values.focus_keys = focus_keys;
    values.adapted_lines.emplace(focus_keys);
    fuzz::require(practice::open_for_practice(console, values), "the file cannot be opened");
    for (int count = 0; count < 12; ++count) {
        const practice::PracticeLine next = practice::next_adapted_line(console, values);
        if (next.outcome != practice::LineOutcome::line) {
            fuzz::require(count == 0 && next.outcome == practice::LineOutcome::no_lines,
                          "a file that gave a line has none later");
            return;
        }
        fuzz::require(!next.text.empty() && next.text.size() <= practice::longest_adapted_line,
                      "a bad line of --adapt");
    }
}

void run_program(const std::uint8_t* data, std::size_t size) {
    ScriptBackend backend;
    console::Console console(backend);
    progress::MemoryProgressLog progress_log;
    write_practice_file(backend.root(), data, size);
    backend.press(console::keys::enter);  // the go-on prompt
    backend.type("ab\tc");                // a tab is dropped by the key reader
    backend.press(console::keys::f1);     // F1 halts
    backend.press(console::keys::f1);     // and restarts
    for (int line = 0; line < 4; ++line) {
        backend.type("x ");
        backend.press(console::keys::enter);
    }
    backend.press(console::keys::escape);  // the closing screen
    backend.press(console::keys::enter);   // the end
    try {
        practice::run_keyhaven(console, progress_log);
    } catch (const console::ScriptExhausted&) {
        fuzz::require(false, "keyhaven waited past the end of its key script");
    } catch (const console::ProgramFailed&) {
        // A file without a line: the missing-file messages, and the end.
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::InputFile input(data, size);
    hand_out_lines(input.path());
    hand_out_adapted_lines(input.path(), std::string(reinterpret_cast<const char*>(data),
                                                     std::min<std::size_t>(size, 2)));
    run_program(data, size);
    return 0;
}
