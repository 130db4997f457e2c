// The table of options, and the reading of the command line through glibc's
// getopt_long, which finds the options in the arguments; what is wrong with
// them is told in the programs' own words.
#include "launch/command_line.h"

#include <getopt.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <vector>

#include "console/utf8.h"
#include "project_info.h"

namespace launch {

using console::Sound;
using progress::Recording;

namespace {

// A setting changes the options as it is read; --help and --version end the
// reading at once; --layout is read by the reader, which knows the program.
enum class OptionKind { setting, layout, help, version };

// Whether an option takes an argument: none, one it may be given
// ("--color=never", "--color"), or one it must be given ("--class=DIR").
enum class ArgumentUse { none, optional, required };

// One option: its names, its argument, and what it does to the run: a
// setting's `apply` gets the argument (null for none) and answers a wrong
// one with the refusal. The help names the argument when it has a name.
struct OptionRow {
    std::string_view long_name;  // a literal, so that getopt_long finds its end
    char short_name;             // '\0' for none
    std::string_view argument_name;
    ArgumentUse argument;
    OptionKind kind;
    std::optional<std::string> (*apply)(ProgramOptions& options, const char* argument);
    // Lines of --help, which may break at "\n".
    std::string_view help;
};

std::optional<std::string> set_quiet(ProgramOptions& options, const char*) {
    options.sound = Sound::quiet;
    return std::nullopt;
}

std::optional<std::string> set_no_history(ProgramOptions& options, const char*) {
    options.recording = Recording::off;
    return std::nullopt;
}

std::optional<std::string> set_adapt(ProgramOptions& options, const char*) {
    options.adapt = Adapt::on;
    return std::nullopt;
}

std::optional<std::string> set_progress(ProgramOptions& options, const char*) {
    options.run = RunKind::progress_report;
    return std::nullopt;
}

// An argument as GNU tools read one: a word of the list, or a beginning
// that only words of one meaning have.
template <typename Meaning>
struct ArgumentWord {
    std::string_view word;
    Meaning meaning;
};

template <typename Meaning, std::size_t count>
std::optional<Meaning> meaning_of(std::string_view argument,
                                  const std::array<ArgumentWord<Meaning>, count>& words) {
    std::optional<Meaning> found;
    for (const auto& [word, meaning] : words) {
        if (word == argument) {
            return meaning;
        }
        if (!argument.empty() && word.starts_with(argument)) {
            if (found && *found != meaning) {
                return std::nullopt;
            }
            found = meaning;
        }
    }
    return found;
}

std::string wrong_argument(const char* argument, std::string_view option, std::string_view valid) {
    return "invalid argument " + quoted(argument) + " for '--" + std::string(option) + "' (" +
           std::string(valid) + ")";
}

std::optional<std::string> set_json(ProgramOptions& options, const char* argument) {
    options.report_format = progress::ReportFormat::json;
    if (argument == nullptr) {
        return std::nullopt;
    }
    using progress::ReportScope;
    constexpr std::array<ArgumentWord<ReportScope>, 1> words{{{"all", ReportScope::all}}};
    const std::optional<ReportScope> scope = meaning_of(argument, words);
    if (!scope) {
        return wrong_argument(argument, "json", "all");
    }
    options.report_scope = *scope;
    return std::nullopt;
}

// With no argument, always, as GNU's tools take --color.
std::optional<std::string> set_colour(ProgramOptions& options, const char* argument) {
    using progress::ColourChoice;
    constexpr std::array<ArgumentWord<ColourChoice>, 9> words{{
        {"always", ColourChoice::always},
        {"yes", ColourChoice::always},
        {"force", ColourChoice::always},
        {"never", ColourChoice::never},
        {"no", ColourChoice::never},
        {"none", ColourChoice::never},
        {"auto", ColourChoice::automatic},
        {"tty", ColourChoice::automatic},
        {"if-tty", ColourChoice::automatic},
    }};
    const std::optional<ColourChoice> choice =
        argument == nullptr ? ColourChoice::always : meaning_of(argument, words);
    if (!choice) {
        return wrong_argument(argument, "color", "auto, always or never");
    }
    options.colour = *choice;
    return std::nullopt;
}

std::optional<std::string> set_class(ProgramOptions& options, const char* folder) {
    options.class_folder = std::filesystem::path(folder);
    return std::nullopt;
}

std::optional<std::string> set_student(ProgramOptions& options, const char* login) {
    options.student = std::string(login);
    return std::nullopt;
}

constexpr std::array option_table{
    OptionRow{"quiet", 'q', "", ArgumentUse::none, OptionKind::setting, set_quiet,
              "play no tones and ring no terminal bell"},
    OptionRow{"no-history", '\0', "", ArgumentUse::none, OptionKind::setting, set_no_history,
              "keep no record of progress for this run"},
    OptionRow{"adapt", '\0', "", ArgumentUse::none, OptionKind::setting, set_adapt,
              "practise more of the keys your record shows weakest"},
    OptionRow{"progress", '\0', "", ArgumentUse::none, OptionKind::setting, set_progress,
              "print your progress (speed, accuracy, keys missed)"},
    OptionRow{"json", '\0', "", ArgumentUse::optional, OptionKind::setting, set_json,
              "with --progress: the figures as JSON; =all: every record"},
    OptionRow{"color", '\0', "WHEN", ArgumentUse::optional, OptionKind::setting, set_colour,
              "with --progress: colour the text: auto, always, never"},
    OptionRow{"class", '\0', "DIR", ArgumentUse::required, OptionKind::setting, set_class,
              "copy every record into the class folder DIR and play\n"
              "for its SCORE.DTA; with --progress: the class's report"},
    OptionRow{"student", '\0', "LOGIN", ArgumentUse::required, OptionKind::setting, set_student,
              "with --progress: the report of the class's student LOGIN"},
    OptionRow{"layout", '\0', "NAME", ArgumentUse::required, OptionKind::layout, nullptr,
              "type on the keyboard layout NAME (us by default);\n"
              "'--layout help' lists the layouts"},
    OptionRow{"help", '\0', "", ArgumentUse::none, OptionKind::help, nullptr,
              "show this help and end"},
    OptionRow{"version", '\0', "", ArgumentUse::none, OptionKind::version, nullptr,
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

int getopt_argument(ArgumentUse use) {
    switch (use) {
        case ArgumentUse::none:
            return no_argument;
        case ArgumentUse::optional:
            return optional_argument;
        case ArgumentUse::required:
            break;
    }
    return required_argument;
}

std::array<option, option_table.size() + 1> long_options() {
    std::array<option, option_table.size() + 1> options{};  // ends with a row of zeros
    for (std::size_t index = 0; index < option_table.size(); ++index) {
        const OptionRow& row = option_table[index];
        options[index] = {row.long_name.data(), getopt_argument(row.argument), nullptr,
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

// "-q, --quiet", "    --help", "    --color[=WHEN]" or "    --class=DIR".
std::string option_names(const OptionRow& row) {
    const std::string names = row.short_name ? std::string("-") + row.short_name + ", " : "    ";
    std::string argument = row.argument_name.empty() ? "" : "=" + std::string(row.argument_name);
    if (row.argument == ArgumentUse::optional && !argument.empty()) {
        argument = "[" + argument + "]";
    }
    return names + "--" + std::string(row.long_name) + argument;
}

// The help's lines after the first, under its first.
std::string help_text(std::string_view help, std::size_t column) {
    std::string text;
    for (const char character : help) {
        text += character == '\n' ? "\n" + std::string(column, ' ') : std::string(1, character);
    }
    return text;
}

std::string usage_line(const ProgramSyntax& syntax) {
    std::string line = "Usage: " + std::string(syntax.program_name) + " [OPTION]...";
    if (!syntax.operand_name.empty()) {
        line += " [" + std::string(syntax.operand_name) + "]";
    }
    return line;
}

// Where the command line's texts go: standard output and standard error
// through stdio, or the streams a caller gives. A run that prints nothing
// so sets up no C++ stream, whose locale and facets would otherwise be
// made and paged in at every start.
class MessageSink {
  public:
    virtual ~MessageSink() = default;
    // Writes the whole text; false when it could not be written.
    virtual bool write(std::string_view text) = 0;
};

class StreamSink final : public MessageSink {
  public:
    explicit StreamSink(std::ostream& stream) : m_stream(stream) {}
    bool write(std::string_view text) override {
        m_stream.write(text.data(), static_cast<std::streamsize>(text.size()));
        m_stream.flush();
        return static_cast<bool>(m_stream);
    }

  private:
    std::ostream& m_stream;
};

class StdioSink final : public MessageSink {
  public:
    explicit StdioSink(std::FILE* file) : m_file(file) {}
    bool write(std::string_view text) override {
        const bool whole = std::fwrite(text.data(), 1, text.size(), m_file) == text.size();
        return std::fflush(m_file) == 0 && whole;
    }

  private:
    std::FILE* m_file;
};

std::string help_page(const ProgramSyntax& syntax) {
    std::string page =
        usage_line(syntax) + "\n" + std::string(syntax.description) + "\n\nOptions:\n";
    std::size_t width = 0;
    for (const OptionRow& row : option_table) {
        width = std::max(width, option_names(row).size());
    }
    for (const OptionRow& row : option_table) {
        const std::string names = option_names(row);
        page += "  " + names + std::string(width - names.size() + 2, ' ') +
                help_text(row.help, width + 4) + "\n";
    }
    page += "\n";
    page += class_variable;
    page +=
        "=DIR names the class folder when --class does not.\n"
        "\nExit status: 0 at a normal end, 1 after an error stop or a file failure,\n"
        "2 for a wrong command line or a terminal that cannot be used, 128 and the\n"
        "number of a signal that ends the program.\n"
        "Keys, files and more: man 6 ";
    return page + std::string(syntax.program_name) + "\n";
}

std::string version_lines(const ProgramSyntax& syntax) {
    return std::string(syntax.program_name) + " (" PACKAGE_NAME ") " PROJECT_VERSION "\n" +
           PROJECT_COPYRIGHT + "; Expat (MIT) licence, no warranty.\n";
}

// Reads the arguments through getopt_long; the first option that ends the
// run (help, version or a usage error) ends the reading too.
class Reader {
  public:
    Reader(const ProgramSyntax& syntax, std::span<const char* const> arguments, MessageSink& output,
           MessageSink& errors, const char* class_folder)
        : m_syntax(syntax), m_output(output), m_errors(errors), m_class_variable(class_folder) {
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
            check_class_folder();
        }
        if (!m_result.exit_status) {
            check_progress_report();
        }
        if (!m_result.exit_status) {
            choose_report();
        }
        if (!m_result.exit_status) {
            check_layout();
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
            return "unrecognized option " + launch::quoted(argument.substr(0, argument.find('=')));
        }
        if (const OptionRow* row = row_of(optopt)) {
            const std::string option = "option '--" + std::string(row->long_name) + "' ";
            return option + (row->argument == ArgumentUse::required ? "requires an argument"
                                                                    : "doesn't allow an argument");
        }
        return "invalid option -- " + launch::quoted(std::string(1, static_cast<char>(optopt)));
    }

    void act(const OptionRow& row) {
        switch (row.kind) {
            case OptionKind::help:
                return end_after_output(help_page(m_syntax));
            case OptionKind::version:
                return end_after_output(version_lines(m_syntax));
            case OptionKind::layout:
                return take_layout(optarg);
            case OptionKind::setting:
                if (const auto wrong = row.apply(m_result.options, optarg)) {
                    usage_error(*wrong);
                }
                return;
        }
    }

    // Help or version text that did not reach its reader (a full disk, a
    // closed pipe) is a failure, not a normal end.
    void end_after_output(const std::string& text) {
        if (m_output.write(text)) {
            m_result.exit_status = 0;
            return;
        }
        m_errors.write(std::string(m_syntax.program_name) + ": write error\n");
        m_result.exit_status = 1;
    }

    void take_operands() {
        const std::size_t allowed = m_syntax.operand_name.empty() ? 0 : 1;
        if (m_operands.size() > allowed) {
            return usage_error("extra operand " + launch::quoted(m_operands[allowed]));
        }
        if (!m_operands.empty()) {
            m_result.options.operand = m_operands.front();
        }
    }

    // The option names a folder; the variable, when the option is not
    // there, names one unless it is empty.
    void check_class_folder() {
        ProgramOptions& options = m_result.options;
        m_class_option = options.class_folder.has_value();
        if (m_class_option && options.class_folder->empty()) {
            return usage_error("option '--class' needs the name of a folder");
        }
        if (!m_class_option && m_class_variable != nullptr && m_class_variable[0] != '\0') {
            options.class_folder = std::filesystem::path(m_class_variable);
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
        if (!report && options.colour) {
            return usage_error("option '--color' goes only with '--progress'");
        }
        if (!report && options.student) {
            return usage_error("option '--student' goes only with '--progress'");
        }
        if (report && options.operand) {
            return usage_error("option '--progress' takes no " +
                               std::string(m_syntax.operand_name));
        }
        if (report && options.adapt == Adapt::on) {
            return usage_error("option '--adapt' does not go with '--progress'");
        }
        if (options.student) {
            check_student(*options.student);
        }
    }

    // A login names a file in the class folder, never a path beyond it.
    void check_student(const std::string& login) {
        if (login.empty() || login.front() == '.' || login.find('/') != std::string::npos) {
            return usage_error("option '--student' needs a login, not " + launch::quoted(login));
        }
        if (!m_result.options.class_folder) {
            usage_error("option '--student' needs a class folder: '--class' or " +
                        std::string(class_variable));
        }
    }

    void choose_report() {
        ProgramOptions& options = m_result.options;
        if (options.run != RunKind::progress_report) {
            return;
        }
        if (options.student) {
            options.run = RunKind::student_report;
        } else if (m_class_option) {
            options.run = RunKind::class_report;
        }
    }

    // "help" asks for the list of the layouts, which is told once the whole
    // line is read: whether the program or a report runs is known only then.
    void take_layout(const char* name) {
        if (std::string_view(name) == "help") {
            m_layout_list = LayoutList::asked;
            return;
        }
        const std::optional<keyboard::Layout> layout = keyboard::parse_layout(name);
        if (!layout) {
            return usage_error(wrong_argument(name, "layout", "see '--layout help'"));
        }
        m_result.options.layout = *layout;
    }

    // The program takes the layouts of its syntax (the game only those its
    // levels are made for); a report draws any layout.
    keyboard::LayoutUse layout_use() const {
        return m_result.options.run == RunKind::program ? m_syntax.layouts
                                                        : keyboard::LayoutUse::keyboard_picture;
    }

    void check_layout() {
        const keyboard::LayoutUse use = layout_use();
        if (m_layout_list == LayoutList::asked) {
            return end_after_output(keyboard::layout_help(use));
        }
        const std::optional<keyboard::Layout> layout = m_result.options.layout;
        if (layout && !keyboard::offers(use, *layout)) {
            usage_error("the game has no levels for layout " +
                        launch::quoted(keyboard::layout_name(*layout)) + " (see '--layout help')");
        }
    }

    void usage_error(const std::string& message) {
        const std::string name(m_syntax.program_name);
        m_errors.write(name + ": " + message + "\nTry '" + name +
                       " --help' for more information.\n");
        m_result.exit_status = 2;
    }

    const ProgramSyntax& m_syntax;
    MessageSink& m_output;
    MessageSink& m_errors;
    std::string m_program{m_syntax.program_name};
    std::vector<char*> m_argv;
    std::vector<std::string> m_operands;
    const char* m_class_variable;
    bool m_class_option = false;
    enum class LayoutList { not_asked, asked };
    LayoutList m_layout_list = LayoutList::not_asked;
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
                              std::ostream& output, std::ostream& errors,
                              const char* class_folder) {
    StreamSink output_sink(output);
    StreamSink error_sink(errors);
    return Reader(syntax, arguments, output_sink, error_sink, class_folder).read();
}

CommandLine read_command_line(const ProgramSyntax& syntax, int argc, char** argv) {
    const char* const* arguments = argv + 1;
    StdioSink output_sink(stdout);
    StdioSink error_sink(stderr);
    return Reader(syntax, {arguments, static_cast<std::size_t>(argc - 1)}, output_sink, error_sink,
                  std::getenv(class_variable))
        .read();
}

}  // namespace launch
