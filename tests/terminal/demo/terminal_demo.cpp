// A tiny screen over the real terminal back end: colour rows, the glyphs of
// the code page, and the codes of every key typed. The terminal tests run it
// in a pseudo-terminal; it also serves to look at the back end by hand.
// Keys: ESC ends the program, "e" makes an error stop, "w" switches between
// 80 and 40 columns, "c" cycles the cursor (hidden, block, underline), "r"
// counts itself on row 20 in reverse colours, "f" waits on a file that
// never answers (the FIFO TERMINAL_DEMO_SLOW_FILE), "p" switches between
// taking ASCII only and the typed characters of the PC set, "d" records a
// race into the database TERMINAL_DEMO_PROGRESS_DB, or into the class
// copy TERMINAL_DEMO_CLASS_COPY as a student's run does (waiting up to ten
// minutes for a lock that another program holds). Started as
// "terminal_demo history" it also lists the codes of the keys typed on row
// 15, so a test can see that a key came alone; "h" clears the list, and
// ESC is listed as any other key (Ctrl-C ends the program).
#include <fcntl.h>
#include <unistd.h>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>

#include "console/error_stop.h"
#include "console/keys.h"
#include "launch/run_program.h"
#include "progress/recording.h"
#include "progress/store/database_log.h"

namespace {

using console::Colour;
using console::Console;

std::string bytes(int first, int last) {
    std::string text;
    for (int code = first; code <= last; ++code) {
        text.push_back(static_cast<char>(code));
    }
    return text;
}

void draw_colour_rows(Console& console) {
    console.set_colour(console::reverse_colours);
    console.write_at(1, 1, " TERMINAL DEMO  pid " + std::to_string(::getpid()) + " ");
    const struct {
        Colour colour;
        const char* text;
    } rows[] = {{console::normal_colours, "Normal 7 on 0"},
                {console::bright_colours, "Bright 15 on 0"},
                {console::reverse_colours, "Reverse 0 on 7"},
                {console::blinking_reverse_colours, "Blinking 16 on 7"},
                {console::blinking_bright_colours, "Blinking 31 on 0 ***"}};
    int row = 3;
    for (const auto& line : rows) {
        console.set_colour(line.colour);
        console.write_at(row++, 1, line.text);
    }
}

void draw_glyphs(Console& console) {
    console.set_colour(console::normal_colours);
    console.write_at(9, 1, "Low: " + bytes(1, 31) + bytes(127, 127));
    console.write_at(10, 1, "Box: " + bytes(176, 223));
    console.write_at(11, 1, "High: " + bytes(128, 175));
    console.write_at(12, 1,
                     "Greek: " + bytes(224, 255) + " Enter: " + bytes(17, 17) + bytes(196, 196) +
                         bytes(217, 217));
}

void draw(Console& console) {
    console.set_colour(console::normal_colours);
    console.clear();
    draw_colour_rows(console);
    draw_glyphs(console);
    console.set_colour(console::normal_colours);
    console.write_at(14, 1, "Last key: none");
    console.write_at(25, 1, "ESC ends, e error stop, w 40/80 columns, c cursor");
}

// The key's code, or 0 and its scan code.
std::string codes_of(console::Key key) {
    return key.is_extended() ? "0 " + std::to_string(key.scan) : std::to_string(key.code);
}

// Hidden, block, underline: the cursor starts hidden, so the first press
// goes from hidden straight to the block.
void cycle_cursor(Console& console, int& mode) {
    mode = (mode + 1) % 3;
    if (mode == 0) {
        console.hide_cursor();
        return;
    }
    console.set_cursor_shape(mode == 1 ? 0 : 7, 7);
    console.show_cursor();
}

// The open of a FIFO that no one writes waits as the open of a file on a
// file system that does not answer.
void wait_on_file(Console& console) {
    const char* path = std::getenv("TERMINAL_DEMO_SLOW_FILE");
    console.write_at(14, 1, "Waiting on a file       ");
    console.present();
    console.wait_for_file([path = std::string(path ? path : "")] {
        const int descriptor = ::open(path.c_str(), O_RDONLY);
        if (descriptor >= 0) {
            ::close(descriptor);
        }
    });
}

void record_race(Console& console, progress::ProgressLog& log) {
    console.write_at(14, 1, "Recording a race        ");
    progress::RaceRecord race;
    race.time = console.local_time();
    race.score = 1;
    race.keys.came_up('d');
    race.keys.typed_right('d');
    progress::record(console, log, race);
}

enum class History { hidden, shown };

void add_to_history(Console& console, std::string& history, console::Key key) {
    history = key == console::keys::character('h')
                  ? ""
                  : history + (history.empty() ? "" : " | ") + codes_of(key);
    console.set_colour(console::normal_colours);
    console.write_at(15, 1, "Keys: " + history + std::string(74 - history.size(), ' '));
}

void demo(Console& console, progress::ProgressLog& log, History shown) {
    console.hide_cursor();
    draw(console);
    int cursor_mode = 0;
    int reverse_keys = 0;
    auto typed = console::TypedCharacters::ascii;
    std::string history;
    for (;;) {
        const console::Key key = console.wait_key();
        if (key == console::keys::escape && shown == History::hidden) {
            return;
        }
        if (key == console::keys::character('e')) {
            throw console::ErrorStop("Demo stopped", "terminal demo");
        }
        if (key == console::keys::character('w')) {
            console.set_width(console.screen().width() == 80 ? 40 : 80);
            draw(console);
        }
        if (key == console::keys::character('c')) {
            cycle_cursor(console, cursor_mode);
        }
        if (key == console::keys::character('f')) {
            wait_on_file(console);
        }
        if (key == console::keys::character('d')) {
            record_race(console, log);
        }
        if (key == console::keys::character('p')) {
            typed = typed == console::TypedCharacters::ascii
                        ? console::TypedCharacters::pc_character_set
                        : console::TypedCharacters::ascii;
            console.set_typed_characters(typed);
        }
        console.set_colour(console::normal_colours);
        console.write_at(14, 1, "Last key: " + codes_of(key) + "        ");
        if (key == console::keys::character('r')) {
            // A place in other colours beside the echo, as keyhaven's totals.
            console.set_colour(console::reverse_colours);
            console.write_at(20, 1, "Keys in reverse: " + std::to_string(++reverse_keys));
            console.set_colour(console::normal_colours);
        }
        if (shown == History::shown) {
            add_to_history(console, history, key);
        }
        console.locate(16, 5);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const History shown =
        argc > 1 && std::strcmp(argv[1], "history") == 0 ? History::shown : History::hidden;
    const auto program = [shown](Console& console, progress::ProgressLog& log) {
        demo(console, log, shown);
    };
    const char* database = std::getenv("TERMINAL_DEMO_PROGRESS_DB");
    const char* class_copy = std::getenv("TERMINAL_DEMO_CLASS_COPY");
    if (database || class_copy) {
        progress::StoreOptions options;
        options.file = database ? database : class_copy;
        options.kind =
            database ? progress::StoreKind::own_database : progress::StoreKind::class_copy;
        options.busy_timeout = std::chrono::minutes(10);
        progress::DatabaseLog log(options);
        return launch::run_program("terminal_demo", program, console::Sound::tones, log);
    }
    return launch::run_program("terminal_demo", program);
}
