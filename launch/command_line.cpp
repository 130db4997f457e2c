// The table of options and the reader of the command line.
#include "launch/command_line.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iostream>
#include <vector>

#include "console/utf8.h"
#include "project_info.h"

namespace launch {

using console::Sound;
using progress::Recording;

namespace {

enum class Argument { none, required };
enum class OptionKind { setting, help, version };

// One option: its names, its argument, and what it does to the run. A
// setting's `apply` returns what is wrong with its argument, or nothing.
struct OptionRow {
    std::string_view long_name;
    char short_name;  // '\0' for none
    Argument argument;
    std::string_view argument_name;
    OptionKind kind;
    std::optional<std::string> (*apply)(ProgramOptions& options, std::string_view argument);
    std::string_view help;
};

std::optional<std::string> set_quiet(ProgramOptions& options, std::string_view) {
    options.sound = Sound::quiet;
    return std::nullopt;
}

std::optional<std::string> set_no_history(ProgramOptions& options, std::string_view) {
    options.recording = Recording::off;
    return std::nullopt;
}

std::optional<std::string> set_progress(ProgramOptions& options, std::string_view) {
    options.run = RunKind::progress_report;
    return std::nullopt;
}

std::optional<std::string> set_json(ProgramOptions& options, std::string_view) {
    options.report_format = progress::ReportFormat::json;
    return std::nullopt;
}

constexpr std::array option_table{
    OptionRow{"quiet",
              'q',
              Argument::none,
              {},
              OptionKind::setting,
              set_quiet,
              "play no tones and ring no terminal bell"},
    OptionRow{"no-history",
              '\0',
              Argument::none,
              {},
              OptionKind::setting,
              set_no_history,
              "keep no record of progress for this run"},
    OptionRow{"progress",
              '\0',
              Argument::none,
              {},
              OptionKind::setting,
              set_progress,
              "print your progress (speed, accuracy, keys missed) and end"},
    OptionRow{"json",
              '\0',
              Argument::none,
              {},
              OptionKind::setting,
              set_json,
              "with --progress: write the same figures as JSON"},
    OptionRow{
        "help", '\0', Argument::none, {}, OptionKind::help, nullptr, "show this help and end"},
    OptionRow{"version",
              '\0',
              Argument::none,
              {},
              OptionKind::version,
              nullptr,
              "show the version and the licence and end"},
};

// The length of the printable UTF-8 character that starts `text`, or 0 for a
// control character (C1 ones act on some terminals like ESC ones), a stray
// byte or a broken sequence.
std::size_t printable_length(std::string_view text) {
    const std::optional<console::Utf8Decoded> character = console::first_utf8_character(text);
    return character && !console::is_control(character->code_point) ? character->length : 0;
}

// "-q, --quiet" or "    --help", with "=NAME" for an option's argument.
std::string option_names(const OptionRow& row) {
    std::string names = row.short_name ? std::string("-") + row.short_name + ", " : "    ";
    names += "--" + std::string(row.long_name);
    if (row.argument == Argument::required) {
        names += "=" + std::string(row.argument_name);
    }
    return names;
}

std::string usage_line(const ProgramSyntax& syntax) {
    std::string line = "Usage: " + std::string(syntax.program_name) + " [OPTION]...";
    if (!syntax.operand_name.empty()) {
        line += " [" + std::string(syntax.operand_name) + "]";
    }
    return line;
}

void print_help(const ProgramSyntax& syntax, std::ostream& output) {
    output << usage_line(syntax) << "\n" << syntax.description << "\n\nOptions:\n";
    std::size_t width = 0;
    for (const OptionRow& row : option_table) {
        width = std::max(width, option_names(row).size());
    }
    for (const OptionRow& row : option_table) {
        const std::string names = option_names(row);
        output << "  " << names << std::string(width - names.size() + 2, ' ') << row.help << "\n";
    }
    output << "\nExit status: 0 at a normal end, 1 after an error stop or a file failure,\n"
              "2 for a wrong command line or a terminal that cannot be used, 128 and the\n"
              "number of a signal that ends the program.\n"
              "Keys, files and more: man 6 "
           << syntax.program_name << "\n";
}

void print_version(const ProgramSyntax& syntax, std::ostream& output) {
    output << syntax.program_name << " (" << PACKAGE_NAME << ") " << PROJECT_VERSION << "\n"
           << PROJECT_COPYRIGHT << "; Expat (MIT) licence, no warranty.\n";
}

// Reads the arguments one by one; the first option that ends the run (help,
// version or a usage error) ends the reading too.
class Reader {
  public:
    Reader(const ProgramSyntax& syntax, std::span<const char* const> arguments,
           std::ostream& output, std::ostream& errors)
        : m_syntax(syntax), m_arguments(arguments), m_output(output), m_errors(errors) {}

    CommandLine read() {
        bool options_ended = false;
        for (m_index = 0; m_index < m_arguments.size() && !m_result.exit_status; ++m_index) {
            const std::string_view argument = m_arguments[m_index];
            if (options_ended || argument == "-" || !argument.starts_with('-')) {
                m_operands.emplace_back(argument);
            } else if (argument == "--") {
                options_ended = true;
            } else if (argument.starts_with("--")) {
                read_long_option(argument.substr(2));
            } else {
                read_short_options(argument.substr(1));
            }
        }
        if (!m_result.exit_status) {
            take_operands();
        }
        if (!m_result.exit_status) {
            check_progress_report();
        }
        return m_result;
    }

  private:
    void read_long_option(std::string_view text) {
        const std::size_t equals = text.find('=');
        const std::string_view name = text.substr(0, equals);
        const OptionRow* row = long_option(name);
        if (!row) {
            return;
        }
        const std::string shown = "'--" + std::string(row->long_name) + "'";
        if (equals != std::string_view::npos) {
            if (row->argument == Argument::none) {
                return usage_error("option " + shown + " doesn't allow an argument");
            }
            return act(*row, text.substr(equals + 1));
        }
        if (row->argument == Argument::none) {
            return act(*row, {});
        }
        if (const auto value = next_argument()) {
            return act(*row, *value);
        }
        usage_error("option " + shown + " requires an argument");
    }

    // The option `name` stands for: its exact name, or the only one it begins.
    const OptionRow* long_option(std::string_view name) {
        std::vector<const OptionRow*> matches;
        for (const OptionRow& row : option_table) {
            if (row.long_name == name) {
                return &row;
            }
            if (!name.empty() && row.long_name.starts_with(name)) {
                matches.push_back(&row);
            }
        }
        if (matches.size() == 1) {
            return matches.front();
        }
        if (matches.empty()) {
            usage_error("unrecognized option " + quoted("--" + std::string(name)));
        } else {
            std::string possibilities;
            for (const OptionRow* match : matches) {
                possibilities += " '--" + std::string(match->long_name) + "'";
            }
            usage_error("option " + quoted("--" + std::string(name)) +
                        " is ambiguous; possibilities:" + possibilities);
        }
        return nullptr;
    }

    // A bundle such as "-q": each letter an option; an option with an
    // argument takes the rest of the bundle, or the next argument.
    void read_short_options(std::string_view letters) {
        for (std::size_t at = 0; at < letters.size() && !m_result.exit_status; ++at) {
            const char letter = letters[at];
            const auto row =
                std::find_if(option_table.begin(), option_table.end(),
                             [&](const OptionRow& r) { return r.short_name == letter; });
            if (row == option_table.end()) {
                return usage_error("invalid option -- " + quoted(std::string(1, letter)));
            }
            if (row->argument == Argument::none) {
                act(*row, {});
                continue;
            }
            if (at + 1 < letters.size()) {
                return act(*row, letters.substr(at + 1));
            }
            if (const auto value = next_argument()) {
                return act(*row, *value);
            }
            return usage_error("option requires an argument -- " + quoted(std::string(1, letter)));
        }
    }

    std::optional<std::string_view> next_argument() {
        if (m_index + 1 >= m_arguments.size()) {
            return std::nullopt;
        }
        return m_arguments[++m_index];
    }

    void act(const OptionRow& row, std::string_view argument) {
        switch (row.kind) {
            case OptionKind::help:
                print_help(m_syntax, m_output);
                return end_after_output();
            case OptionKind::version:
                print_version(m_syntax, m_output);
                return end_after_output();
            case OptionKind::setting:
                if (const auto problem = row.apply(m_result.options, argument)) {
                    usage_error(*problem);
                }
                return;
        }
    }

    // Help or version text that did not reach its reader (a full disk, a
    // closed pipe) is a failure, not a normal end.
    void end_after_output() {
        m_output.flush();
        if (m_output) {
            m_result.exit_status = 0;
            return;
        }
        m_errors << m_syntax.program_name << ": write error\n";
        m_result.exit_status = 1;
    }

    void take_operands() {
        const std::size_t allowed = m_syntax.operand_name.empty() ? 0 : 1;
        if (m_operands.size() > allowed) {
            return usage_error("extra operand " + quoted(m_operands[allowed]));
        }
        if (!m_operands.empty()) {
            m_result.options.operand = m_operands.front();
        }
    }

    // The report is printed instead of the program, so the options that
    // shape it make no sense alone, nor a file to practise beside it.
    void check_progress_report() {
        const ProgramOptions& options = m_result.options;
        const bool report = options.run == RunKind::progress_report;
        if (!report && options.report_format == progress::ReportFormat::json) {
            return usage_error("option '--json' goes only with '--progress'");
        }
        if (report && options.operand) {
            usage_error("option '--progress' takes no " + std::string(m_syntax.operand_name));
        }
    }

    void usage_error(const std::string& message) {
        m_errors << m_syntax.program_name << ": " << message << "\n"
                 << "Try '" << m_syntax.program_name << " --help' for more information.\n";
        m_result.exit_status = 2;
    }

    const ProgramSyntax& m_syntax;
    std::span<const char* const> m_arguments;
    std::ostream& m_output;
    std::ostream& m_errors;
    std::size_t m_index = 0;
    std::vector<std::string> m_operands;
    CommandLine m_result;
};

}  // namespace

std::string quoted(std::string_view text) {
    std::string shown = "'";
    while (!text.empty()) {
        if (const std::size_t length = printable_length(text)) {
            shown += text.substr(0, length);
            text.remove_prefix(length);
            continue;
        }
        const auto byte = static_cast<unsigned char>(text[0]);
        shown += '\\';
        for (const int shift : {6, 3, 0}) {
            shown += static_cast<char>('0' + ((byte >> shift) & 7));
        }
        text.remove_prefix(1);
    }
    return shown + "'";
}

CommandLine read_command_line(const ProgramSyntax& syntax, std::span<const char* const> arguments,
                              std::ostream& output, std::ostream& errors) {
    return Reader(syntax, arguments, output, errors).read();
}

CommandLine read_command_line(const ProgramSyntax& syntax, int argc, char** argv) {
    const char* const* arguments = argv + 1;
    return read_command_line(syntax, {arguments, static_cast<std::size_t>(argc - 1)}, std::cout,
                             std::cerr);
}

}  // namespace launch
