// The record that makes `e` the focus key: keyhaven typed through its
// terminal, as a learner would, then ended on its closing screen.
#include "bench/adapted_keyhaven.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "bench/session.h"

namespace bench {

namespace {

constexpr int practice_line_row = 14;
constexpr int typed_line_row = 16;
constexpr int weak_lines = 12;  // some 40 e, over the 20 a key needs to be judged
constexpr auto page_limit = std::chrono::seconds(5);

// The command with its progress kept in `state`.
Command in_state(Command command, const std::filesystem::path& state) {
    for (std::string& setting : command.environment) {
        if (setting.starts_with("XDG_STATE_HOME=")) {
            setting = "XDG_STATE_HOME=" + state.string();
        }
    }
    return command;
}

// The practice line on the screen, from the typing marker's column.
std::string shown_line(const TerminalModel& screen) {
    const std::string typed = screen.row_text(typed_line_row);
    std::string line = screen.row_text(practice_line_row).substr(typed.find('_'));
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

void type_weak_lines(Session& session) {
    session.expect(row_shows(13, "to go on"), page_limit, "go-on prompt");
    session.type("\r");
    for (int line = 0; line < weak_lines; ++line) {
        session.expect(row_shows(typed_line_row, "_"), page_limit, "practice line");
        std::string keys = shown_line(session.screen());
        std::replace(keys.begin(), keys.end(), 'e', 'r');
        session.type(keys + "\r");
        session.wait_quiet(std::chrono::milliseconds(20), page_limit);
    }
    session.type("\x1b");
    session.expect(shows("Thank you for using KEYHAVEN."), page_limit, "closing screen");
    session.type("\r");
    session.wait_quiet(page_limit, page_limit);  // ends at the program's end
}

std::filesystem::path weak_record_state(const Settings& settings) {
    static const std::filesystem::path state = [&] {
        const std::filesystem::path folder = state_folder() / "adapt";
        std::filesystem::create_directories(folder);
        Session session(in_state(keyhaven_command(settings), folder));
        type_weak_lines(session);
        session.process().stop();
        return folder;
    }();
    return state;
}

}  // namespace

Command adapted_keyhaven_command(const Settings& settings) {
    Command command = in_state(keyhaven_command(settings), weak_record_state(settings));
    command.arguments.emplace_back("--adapt");
    return command;
}

}  // namespace bench
