// The table of options, and the reading of the command line through glibc's
// getopt_long, which finds the options in the arguments; what is wrong with
// them is told in the programs' own words.
#include "launch/command_line.h"

#include <getopt.h>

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

enum class OptionKind { setting, help, version };

// One option: its names, and what it does to the run (a setting's `apply`;
// none of them takes an argument).
struct OptionRow {
    std::string_view long_name;  // a literal, so that getopt_long finds its end
    char short_name;             // '\0' for none
    OptionKind kind;
    void (*apply)(ProgramOptions& options);
    std::string_view help;
};

void set_quiet(ProgramOptions& options) {
    options.sound = Sound::quiet;
}

void set_no_history(ProgramOptions& options) {
    options.recording = Recording::off;
}

void set_adapt(ProgramOptions& options) {
    options.adapt = Adapt::on;
}

void set_progress(ProgramOptions& options) {
    options.run = RunKind::progress_report;
}

void set_json(ProgramOptions& options) {
    options.report_format = progress::ReportFormat::json;
}

constexpr std::array option_table{
    OptionRow{"quiet", 'q', OptionKind::setting, set_quiet,
              "play no tones and ring no terminal bell"},
    OptionRow{"no-history", '\0', OptionKind::setting, set_no_history,
              "keep no record of progress for this run"},
    OptionRow{"adapt", '\0', OptionKind::setting, set_adapt,
              "practise more of the keys your record shows weakest"},
    OptionRow{"progress", '\0', OptionKind::setting, set_progress,
              "print your progress (speed, accuracy, keys missed) and end"},
    OptionRow{"json", '\0', OptionKind::setting, set_json,
              "with --progress: write the same figures as JSON"},
    OptionRow{"help", '\0', OptionKind::help, nullptr, "show this help and end"},
    OptionRow{"version", '\0', OptionKind::version, nullptr,
              "show the version and the licence and end"},
};

// What getopt_long returns for the row at `index`: its letter, or for an
// option without one a number beyond every letter.
int option_value(std::size_t index) {
    const char letter = option_table[index].short_name;
    return letter != '\0' ? letter : 256 + static_cast<int>(index);
}

const OptionRow* row_of(int value) {
    for (std::size_t index = 0; index < option_table.size(); ++index) {
        if (option_value(index) == value) {
            return &option_table[index];
        }
    }
    return nullptr;
}

// The letters, after a "-" that has getopt_long hand back each operand in
// its place (as value 1) rather than move the operands behind the options,
// whatever POSIXLY_CORRECT says: options and operands may come in any
// order.
std::string short_options() {
    std::string letters = "-";
    for (const OptionRow& row : option_table) {
        if (row.short_name != '\0') {
            letters += row.short_name;
        }
    }
    return letters;
}

std::array<option, option_table.size() + 1> long_options() {
    std::array<option, option_table.size() + 1> options{};  // ends with a row of zeros
    for (std::size_t index = 0; index < option_table.size(); ++index) {
        options[index] = {option_table[index].long_name.data(), no_argument, nullptr,
                          option_value(index)};
    }
    return options;
}

// The length of the printable UTF-8 character that starts `text`, or 0 for a
// control character (C1 ones act on some terminals like ESC ones), a stray
// byte or a broken sequence.
std::size_t printable_length(std::string_view text) {
    const std::optional<console::Utf8Decoded> character = console::first_utf8_character(text);
    return character && !console::is_control(character->code_point) ? character->length : 0;
}

// "-q, --quiet" or "    --help".
std::string option_names(const OptionRow& row) {
    const std::string names = row.short_name ? std::string("-") + row.short_name + ", " : "    ";
    return names + "--" + std::string(row.long_name);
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

// Reads the arguments through getopt_long; the first option that ends the
// run (help, version or a usage error) ends the reading too.
class Reader {
  public:
    Reader(const ProgramSyntax& syntax, std::span<const char* const> arguments,
           std::ostream& output, std::ostream& errors)
        : m_syntax(syntax), m_output(output), m_errors(errors) {
        m_argv.push_back(const_cast<char*>(m_program.c_str()));
        // getopt_long may reorder these pointers, and never writes the texts.
        for (const char* argument : arguments) {
            m_argv.push_back(const_cast<char*>(argument));
        }
        m_argv.push_back(nullptr);
    }

    CommandLine read() {
        read_options();
        if (!m_result.exit_status) {
            take_operands();
        }
        if (!m_result.exit_status) {
            check_progress_report();
        }
        return m_result;
    }

  private:
    // getopt_long says nothing itself (opterr 0): what it refuses is told
    // in the programs' own words. The operands after "--" it leaves behind,
    // from `optind` on.
    void read_options() {
        const std::string letters = short_options();
        const auto names = long_options();
        const int count = static_cast<int>(m_argv.size()) - 1;
        opterr = 0;
        optind = 0;  // a reading from the start, as for a new program
        while (!m_result.exit_status) {
            const int value =
                ::getopt_long(count, m_argv.data(), letters.c_str(), names.data(), nullptr);
            if (value == -1) {
                break;
            }
            take(value);
        }
        for (int index = optind; !m_result.exit_status && index < count; ++index) {
            m_operands.emplace_back(m_argv[static_cast<std::size_t>(index)]);
        }
    }

    void take(int value) {
        if (value == 1) {
            m_operands.emplace_back(optarg);
        } else if (const OptionRow* row = row_of(value)) {
            act(*row);
        } else {
            usage_error(refusal());
        }
    }

    // What getopt_long refused: a long option it does not know (optopt 0;
    // the option as typed, up to an "="), a known one given an argument,
    // or a letter it does not know.
    std::string refusal() const {
        if (optopt == 0) {
            const std::string_view argument = m_argv[static_cast<std::size_t>(optind - 1)];
            return "unrecognized option " + quoted(argument.substr(0, argument.find('=')));
        }
        if (const OptionRow* row = row_of(optopt)) {
            return "option '--" + std::string(row->long_name) + "' doesn't allow an argument";
        }
        return "invalid option -- " + quoted(std::string(1, static_cast<char>(optopt)));
    }

    void act(const OptionRow& row) {
        switch (row.kind) {
            case OptionKind::help:
                print_help(m_syntax, m_output);
                return end_after_output();
            case OptionKind::version:
                print_version(m_syntax, m_output);
                return end_after_output();
            case OptionKind::setting:
                return row.apply(m_result.options);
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
            return usage_error("option '--progress' takes no " +
                               std::string(m_syntax.operand_name));
        }
        if (report && options.adapt == Adapt::on) {
            usage_error("option '--adapt' does not go with '--progress'");
        }
    }

    void usage_error(const std::string& message) {
        m_errors << m_syntax.program_name << ": " << message << "\n"
                 << "Try '" << m_syntax.program_name << " --help' for more information.\n";
        m_result.exit_status = 2;
    }

    const ProgramSyntax& m_syntax;
    std::ostream& m_output;
    std::ostream& m_errors;
    std::string m_program{m_syntax.program_name};
    std::vector<char*> m_argv;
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
