// The command line of both programs: options, operands, --help and
// --version, and the one-line usage errors, read without a terminal.
#include "launch/command_line.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "project_info.h"

namespace launch {
namespace {

using console::Sound;
using progress::Recording;

// Runs read_command_line on made-up argument lists and compares the options, the exit status and
// the text on both streams. Apart from the tests of failed output and of quoted, they go through
// read or read_in_class, which put string streams in place of the standard ones and return all
// three results as a Reading. An empty exit_status means that the program goes on to run, 0 that
// help or version was shown, 1 that output failed and 2 a usage error. The two syntaxes stand for
// the two programs: the game takes no operand, the practice one file.
constexpr ProgramSyntax game_syntax{"quilldrift", "", "The game.",
                                    keyboard::LayoutUse::game_levels};
// Names no layout use and so takes the default of ProgramSyntax, under which all layouts are
// offered, as the layout tests below expect.
constexpr ProgramSyntax practice_syntax{"keyhaven", "FILE", "The practice."};

struct Reading {
    CommandLine line;
    std::string output;
    std::string errors;
};

// The arguments leave out the program's own name, which argv[0] would hold; messages take it from
// the syntax. No class variable is passed, so tests that depend on one use read_in_class.
Reading read(const ProgramSyntax& syntax, std::initializer_list<const char*> arguments) {
    const std::vector<const char*> list(arguments);
    std::ostringstream output;
    std::ostringstream errors;
    Reading reading{read_command_line(syntax, list, output, errors), {}, {}};
    reading.output = output.str();
    reading.errors = errors.str();
    return reading;
}

// The same with TYPING_TUTORS_CLASS as `class_variable` gives it.
Reading read_in_class(const ProgramSyntax& syntax, std::initializer_list<const char*> arguments,
                      const char* class_variable) {
    const std::vector<const char*> list(arguments);
    std::ostringstream output;
    std::ostringstream errors;
    // The variable comes in as an argument, so these tests leave the environment of the process
    // alone; nullptr stands for a variable that is not set.
    Reading reading{read_command_line(syntax, list, output, errors, class_variable), {}, {}};
    reading.output = output.str();
    reading.errors = errors.str();
    return reading;
}

// Gives views into `text`, which must outlive them. A newline ends a line instead of starting
// another, so "a\nb\n" and "a\nb" both give two lines; empty lines in between are kept, and an
// empty text gives none.
std::vector<std::string_view> lines_of(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < text.size();) {
        // Without a newline find gives npos, which min cuts to the size; start then becomes size +
        // 1 and the loop ends.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::string usage_error(const std::string& program, const std::string& message) {
    return program + ": " + message + "\nTry '" + program + " --help' for more information.\n";
}

// Short options may be bundled and repeated, long ones cut to a beginning that fits one option.
// After -- nothing is an option any more, so -q there is the file's name and the sound stays on.
TEST(CommandLine, OptionsAndOperandsChooseTheRun) {
    const struct {
        const char* name;
        const ProgramSyntax& syntax;
        std::initializer_list<const char*> arguments;
        Sound sound;
        std::optional<std::string> operand;
    } cases[] = {
        {"nothing: the run as always", game_syntax, {}, Sound::tones, std::nullopt},
        {"long option", game_syntax, {"--quiet"}, Sound::quiet, std::nullopt},
        {"short option", game_syntax, {"-q"}, Sound::quiet, std::nullopt},
        {"a short option twice", game_syntax, {"-qq"}, Sound::quiet, std::nullopt},
        {"a unique beginning", game_syntax, {"--qu"}, Sound::quiet, std::nullopt},
        {"the file", practice_syntax, {"notes.txt"}, Sound::tones, "notes.txt"},
        {"an option after the file",
         practice_syntax,
         {"notes.txt", "-q"},
         Sound::quiet,
         "notes.txt"},
        {"a file named like an option", practice_syntax, {"--", "-q"}, Sound::tones, "-q"},
        {"a lone dash is a file", practice_syntax, {"-"}, Sound::tones, "-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Reading reading = read(c.syntax, c.arguments);
        EXPECT_FALSE(reading.line.exit_status);
        EXPECT_EQ(reading.line.options.sound, c.sound);
        EXPECT_EQ(reading.line.options.operand, c.operand);
        // Joining the two texts checks in one go that neither stream was written to.
        EXPECT_EQ(reading.output + reading.errors, "");
    }
}

// The options set separate fields, so their order does not matter: --json before --progress gives
// the same report. Whether --json has a --progress beside it can thus be judged only after the
// whole line is read.
TEST(CommandLine, ProgressOptionsChooseTheReportOrARunWithoutRecords) {
    using progress::ReportFormat;
    const struct {
        const char* name;
        std::initializer_list<const char*> arguments;
        Recording recording;
        RunKind run;
        ReportFormat format;
    } cases[] = {
        {"nothing: the program, recorded", {}, Recording::on, RunKind::program, ReportFormat::text},
        {"no history", {"--no-history"}, Recording::off, RunKind::program, ReportFormat::text},
        {"the report", {"--progress"}, Recording::on, RunKind::progress_report, ReportFormat::text},
        {"the report as JSON",
         {"--progress", "--json"},
         Recording::on,
         RunKind::progress_report,
         ReportFormat::json},
        {"--json before --progress",
         {"--json", "--progress"},
         Recording::on,
         RunKind::progress_report,
         ReportFormat::json},
        {"unique beginnings",
         {"--pro", "--j", "--no"},
         Recording::off,
         RunKind::progress_report,
         ReportFormat::json},
    };
    // Neither program needs an operand here: the practice, too, is accepted without its file.
    for (const ProgramSyntax* syntax : {&game_syntax, &practice_syntax}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(syntax->program_name) + ": " + c.name);
            const Reading reading = read(*syntax, c.arguments);
            EXPECT_FALSE(reading.line.exit_status);
            EXPECT_EQ(reading.line.options.recording, c.recording);
            EXPECT_EQ(reading.line.options.run, c.run);
            EXPECT_EQ(reading.line.options.report_format, c.format);
            EXPECT_EQ(reading.output + reading.errors, "");
        }
    }
}

// The words after = may be cut short as long as the meaning is clear: al stands for always and n
// for never, while a alone fits auto and always and is refused among the usage errors below. For
// --json the one word is all, so there a is enough. Of two --color options the last one counts, so
// never followed by au gives automatic.
TEST(CommandLine, ReportOptionsChooseTheRecordsListedAndTheColour) {
    using progress::ColourChoice;
    using progress::ReportScope;
    const struct {
        std::initializer_list<const char*> arguments;
        ReportScope scope;
        // Empty when --color is not given, which is kept apart from an explicit auto.
        std::optional<ColourChoice> colour;
    } cases[] = {
        {{"--progress", "--json"}, ReportScope::latest, std::nullopt},
        {{"--progress", "--json=all"}, ReportScope::all, std::nullopt},
        {{"--progress", "--json=a"}, ReportScope::all, std::nullopt},
        // --color as GNU's tools read it: alone it means always.
        {{"--progress", "--color"}, ReportScope::latest, ColourChoice::always},
        {{"--progress", "--color=always"}, ReportScope::latest, ColourChoice::always},
        {{"--progress", "--color=never"}, ReportScope::latest, ColourChoice::never},
        {{"--progress", "--color=auto"}, ReportScope::latest, ColourChoice::automatic},
        {{"--progress", "--color=no"}, ReportScope::latest, ColourChoice::never},
        {{"--progress", "--color=if-tty"}, ReportScope::latest, ColourChoice::automatic},
        {{"--progress", "--color=al"}, ReportScope::latest, ColourChoice::always},
        {{"--progress", "--color=n"}, ReportScope::latest, ColourChoice::never},
        {{"--col=never", "--progress", "--color=au"}, ReportScope::latest, ColourChoice::automatic},
    };
    for (const auto& c : cases) {
        std::string name;
        for (const char* argument : c.arguments) {
            name += std::string(argument) + " ";
        }
        SCOPED_TRACE(name);
        const Reading reading = read(game_syntax, c.arguments);
        EXPECT_FALSE(reading.line.exit_status);
        EXPECT_EQ(reading.line.options.report_scope, c.scope);
        EXPECT_EQ(reading.line.options.colour, c.colour);
        EXPECT_EQ(reading.output + reading.errors, "");
    }
}

// Turning adaptation on leaves the kind of run as it was, and it may stand with --no-history; with
// --progress it is refused, as the usage errors show.
TEST(CommandLine, AdaptChoosesPracticeMadeFromTheRecord) {
    const struct {
        const ProgramSyntax& syntax;
        std::initializer_list<const char*> arguments;
        Adapt adapt;
    } cases[] = {
        {game_syntax, {}, Adapt::off},
        {game_syntax, {"--adapt"}, Adapt::on},
        {game_syntax, {"--ad", "--no-history"}, Adapt::on},
        {practice_syntax, {"notes.txt", "--adapt"}, Adapt::on},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.size());
        const Reading reading = read(c.syntax, c.arguments);
        EXPECT_FALSE(reading.line.exit_status);
        EXPECT_EQ(reading.line.options.adapt, c.adapt);
        EXPECT_EQ(reading.line.options.run, RunKind::program);
        EXPECT_EQ(reading.output + reading.errors, "");
    }
}

// In a bundle the fault is named by its own letter, so -qx complains of x after q was taken. A
// long option cut short is named in full, so --qu=yes speaks of --quiet. Short options are read
// byte by byte, so the two bytes of é are not taken together: the message shows the first, 0xC3,
// as octal 303.
TEST(CommandLine, UsageErrorsAreOneLineAndTheHintOnStandardError) {
    const struct {
        const ProgramSyntax& syntax;
        std::initializer_list<const char*> arguments;
        const char* message;
    } cases[] = {
        {game_syntax, {"--bogus"}, "unrecognized option '--bogus'"},
        {game_syntax, {"-x"}, "invalid option -- 'x'"},
        {game_syntax, {"-qx"}, "invalid option -- 'x'"},
        {game_syntax, {"--quiet=yes"}, "option '--quiet' doesn't allow an argument"},
        {game_syntax, {"--qu=yes"}, "option '--quiet' doesn't allow an argument"},
        {game_syntax, {"SCORE.DTA"}, "extra operand 'SCORE.DTA'"},
        {practice_syntax, {"one", "two"}, "extra operand 'two'"},
        // The report's format alone, or the report beside a file to practise.
        {game_syntax, {"--json"}, "option '--json' goes only with '--progress'"},
        {practice_syntax, {"--json", "notes.txt"}, "option '--json' goes only with '--progress'"},
        {practice_syntax, {"--progress", "notes.txt"}, "option '--progress' takes no FILE"},
        {game_syntax, {"--adapt", "--progress"}, "option '--adapt' does not go with '--progress'"},
        {game_syntax, {"--no-history=yes"}, "option '--no-history' doesn't allow an argument"},
        {game_syntax, {"--json=all"}, "option '--json' goes only with '--progress'"},
        {game_syntax, {"--color"}, "option '--color' goes only with '--progress'"},
        {practice_syntax,
         {"--color=never", "notes.txt"},
         "option '--color' goes only with '--progress'"},
        // Arguments that are none of the words, or the beginning of words
        // of more than one meaning.
        {game_syntax,
         {"--progress", "--color=sometimes"},
         "invalid argument 'sometimes' for '--color' (auto, always or never)"},
        {game_syntax,
         {"--progress", "--color=a"},
         "invalid argument 'a' for '--color' (auto, always or never)"},
        {game_syntax,
         {"--progress", "--color="},
         "invalid argument '' for '--color' (auto, always or never)"},
        {game_syntax,
         {"--progress", "--json=every"},
         "invalid argument 'every' for '--json' (all)"},
        // The first wrong argument ends the reading, even before --help.
        {game_syntax, {"--bogus", "--help"}, "unrecognized option '--bogus'"},
        // What the user typed is shown without its control bytes.
        {game_syntax, {"--\x1b]2;OWNED\a"}, "unrecognized option '--\\033]2;OWNED\\007'"},
        {game_syntax, {"-\xc3\xa9"}, "invalid option -- '\\303'"},
        // An unknown option is named without its argument; no name at all
        // begins every option, and is still no option.
        {game_syntax, {"--bogus=1"}, "unrecognized option '--bogus'"},
        {game_syntax, {"--=quiet"}, "unrecognized option '--'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const Reading reading = read(c.syntax, c.arguments);
        EXPECT_EQ(reading.line.exit_status, 2);
        EXPECT_EQ(reading.errors, usage_error(std::string(c.syntax.program_name), c.message));
        EXPECT_EQ(reading.output, "");
    }
}

// A full name wins over a longer one that it begins, so colemak is not mistaken for colemak-dh. Of
// several --layout options the last counts. With --progress the game takes uk as well, though it
// has no levels for it, because the kind of run decides which layouts are offered.
TEST(CommandLine, LayoutNamesTheKeyboardTheProgramIsTypedOn) {
    using keyboard::Layout;
    const struct {
        const char* name;
        const ProgramSyntax& syntax;
        std::initializer_list<const char*> arguments;
        std::optional<Layout> layout;
    } cases[] = {
        {"none given", game_syntax, {}, std::nullopt},
        {"a layout of the game", game_syntax, {"--layout", "dvorak"}, Layout::dvorak},
        {"with =", game_syntax, {"--layout=colemak-dh"}, Layout::colemak_dh},
        {"the name itself, not a longer one", game_syntax, {"--layout=colemak"}, Layout::colemak},
        {"a unique beginning of the option", game_syntax, {"--lay", "workman"}, Layout::workman},
        {"the US one named", game_syntax, {"--layout", "us"}, Layout::us},
        {"the last one given",
         game_syntax,
         {"--layout", "us", "--layout", "dvorak"},
         Layout::dvorak},
        {"keyhaven takes every layout",
         practice_syntax,
         {"--layout", "fr", "notes.txt"},
         Layout::fr},
        {"keyhaven, QWERTZ", practice_syntax, {"--layout=de"}, Layout::de},
        {"the report draws every layout",
         game_syntax,
         {"--progress", "--layout", "uk"},
         Layout::uk},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Reading reading = read(c.syntax, c.arguments);
        EXPECT_FALSE(reading.line.exit_status);
        EXPECT_EQ(reading.line.options.layout, c.layout);
        EXPECT_EQ(reading.output + reading.errors, "");
    }
}

// The list is that of the run: the game's own layouts, or with --progress
// (and in keyhaven) every layout whose keyboard the report draws.
TEST(CommandLine, LayoutHelpListsTheLayoutsOfTheRunOnStandardOutput) {
    using keyboard::LayoutUse;
    // Kept in named strings because the table holds references to them.
    const std::string game_layouts = keyboard::layout_help(LayoutUse::game_levels);
    const std::string every_layout = keyboard::layout_help(LayoutUse::keyboard_picture);
    const struct {
        const ProgramSyntax& syntax;
        std::initializer_list<const char*> arguments;
        const std::string& list;
    } cases[] = {
        {game_syntax, {"--layout", "help"}, game_layouts},
        {game_syntax, {"-q", "--layout=help", "--no-history"}, game_layouts},
        {game_syntax, {"--layout", "help", "--progress"}, every_layout},
        {practice_syntax, {"--layout", "help"}, every_layout},
        {practice_syntax, {"notes.txt", "--layout", "help"}, every_layout},
    };
    for (const auto& c : cases) {
        // Reads the second argument, so a row needs at least two.
        SCOPED_TRACE(std::string(c.syntax.program_name) + " " + *std::next(c.arguments.begin()));
        const Reading reading = read(c.syntax, c.arguments);
        EXPECT_EQ(reading.line.exit_status, 0);
        EXPECT_EQ(reading.output, c.list);
        EXPECT_EQ(reading.errors, "");
    }
    EXPECT_EQ(lines_of(game_layouts).size(), 6u);  // the heading and the five
    // The newline and the two blanks tie the name to the start of a line, where the list puts it,
    // so the same letters within a description do not count.
    EXPECT_NE(game_layouts.find("\n  workman "), std::string::npos);
    EXPECT_EQ(game_layouts.find("\n  de "), std::string::npos);
    EXPECT_EQ(lines_of(every_layout).size(), 9u);
    EXPECT_NE(every_layout.find("\n  de "), std::string::npos);
    // --help names the option.
    EXPECT_NE(read(game_syntax, {"--help"}).output.find("\n      --layout=NAME  "),
              std::string::npos);
}

// Two refusals are kept apart: a word that is no layout, and a layout such as de that the program
// knows but the game has no levels for. The list for help is held back until the whole line has
// been read, so in --layout help extra the operand is reported and no list is printed.
TEST(CommandLine, LayoutsRefusedAreOneLineAndTheHint) {
    const struct {
        const ProgramSyntax& syntax;
        std::initializer_list<const char*> arguments;
        const char* message;
    } cases[] = {
        {game_syntax,
         {"--layout", "qwerty"},
         "invalid argument 'qwerty' for '--layout' (see '--layout help')"},
        {practice_syntax,
         {"--layout", "Dvorak"},
         "invalid argument 'Dvorak' for '--layout' (see '--layout help')"},
        // A beginning of two names is no name.
        {practice_syntax,
         {"--layout=d"},
         "invalid argument 'd' for '--layout' (see '--layout help')"},
        {game_syntax, {"--layout="}, "invalid argument '' for '--layout' (see '--layout help')"},
        {game_syntax, {"--layout"}, "option '--layout' requires an argument"},
        // The game's levels are built for five layouts.
        {game_syntax,
         {"--layout", "de"},
         "the game has no levels for layout 'de' (see '--layout help')"},
        {game_syntax,
         {"--layout=fr", "--adapt"},
         "the game has no levels for layout 'fr' (see '--layout help')"},
        // The rest of the line is read first.
        {game_syntax, {"--layout", "help", "extra"}, "extra operand 'extra'"},
        {game_syntax,
         {"--layout", "\x1b[2J"},
         "invalid argument '\\033[2J' for '--layout' (see '--layout help')"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const Reading reading = read(c.syntax, c.arguments);
        EXPECT_EQ(reading.line.exit_status, 2);
        EXPECT_EQ(reading.errors, usage_error(std::string(c.syntax.program_name), c.message));
        EXPECT_EQ(reading.output, "");
    }
}

// The environment that makes GNU programs stop at the first operand
// changes nothing: options may follow the file.
TEST(CommandLine, OptionsAfterTheFileCountWhateverTheEnvironmentSays) {
    // The last argument lets setenv replace a value already set; ASSERT ends the test if the call
    // fails, as the rest would then prove nothing.
    ASSERT_EQ(::setenv("POSIXLY_CORRECT", "1", 1), 0);
    // If reading stopped at notes.txt, -q would count as a second operand and give an error. The
    // variable is removed before the checks, so it does not reach later tests.
    const Reading reading = read(practice_syntax, {"notes.txt", "-q", "--no-history"});
    ::unsetenv("POSIXLY_CORRECT");
    EXPECT_FALSE(reading.line.exit_status);
    EXPECT_EQ(reading.line.options.sound, Sound::quiet);
    EXPECT_EQ(reading.line.options.recording, Recording::off);
    EXPECT_EQ(reading.line.options.operand, "notes.txt");
    EXPECT_EQ(reading.errors, "");
}

// A reading that stopped inside a bundle leaves nothing for the next one.
TEST(CommandLine, EachReadingStartsAfresh) {
    // x is refused while q in the same bundle is still unread. If that rest were kept, the next
    // reading would come out quiet, so the sound is checked below.
    EXPECT_EQ(read(game_syntax, {"-xq"}).line.exit_status, 2);
    const Reading reading = read(game_syntax, {"--no-history"});
    EXPECT_FALSE(reading.line.exit_status);
    EXPECT_EQ(reading.line.options.sound, Sound::tones);
    EXPECT_EQ(reading.line.options.recording, Recording::off);
}

// The operands a and b are too many for either program, yet the help is shown with status 0.
// --help also ends the reading, so --bogus after it is not reported, whereas an error before
// --help wins.
TEST(CommandLine, HelpShowsTheUsageAndEveryOptionOnStandardOutput) {
    for (const ProgramSyntax* syntax : {&game_syntax, &practice_syntax}) {
        SCOPED_TRACE(syntax->program_name);
        // Options are read before the operands are counted, as GNU programs do.
        const Reading reading = read(*syntax, {"a", "b", "--help", "--bogus"});
        EXPECT_EQ(reading.line.exit_status, 0);
        EXPECT_EQ(reading.errors, "");
        // The operand is shown in brackets as optional, and left out for the game, whose
        // operand_name is empty.
        const std::string usage = "Usage: " + std::string(syntax->program_name) + " [OPTION]..." +
                                  (syntax->operand_name.empty() ? "" : " [FILE]") + "\n";
        EXPECT_EQ(reading.output.substr(0, usage.size()), usage);
        EXPECT_NE(reading.output.find(std::string(syntax->description)), std::string::npos);
        // The four extra blanks before options without a letter take the place of "-q, ", so that
        // the long names stand in one column. The two blanks on either side hold each entry to the
        // full text of its column, so --json followed by anything else would not match.
        for (const char* option :
             {"-q, --quiet", "    --no-history", "    --adapt", "    --progress", "    --json",
              "    --color[=WHEN]", "    --class=DIR", "    --student=LOGIN", "    --help",
              "    --version"}) {
            EXPECT_NE(reading.output.find(std::string("\n  ") + option + "  "), std::string::npos)
                << option;
        }
        EXPECT_NE(reading.output.find("Exit status: 0"), std::string::npos);
        EXPECT_NE(reading.output.find("\nTYPING_TUTORS_CLASS=DIR names the class folder"),
                  std::string::npos);
        for (const std::string_view line : lines_of(reading.output)) {
            EXPECT_LE(line.size(), 80u) << line;
        }
    }
}

// The class folder comes from --class, else from TYPING_TUTORS_CLASS; the
// class's report needs --class itself, so that a lab's variable leaves each
// student's --progress the student's own.
TEST(CommandLine, ClassFolderFromTheOptionOrElseTheVariable) {
    // With --student the source of the folder no longer matters: either one gives that student's
    // report. A set but empty variable counts as none, and --class hides the variable when both
    // are given.
    const struct {
        const char* name;
        std::initializer_list<const char*> arguments;
        const char* variable;
        std::optional<std::string> folder;
        std::optional<std::string> student;
        RunKind run;
    } cases[] = {
        {"neither", {}, nullptr, std::nullopt, std::nullopt, RunKind::program},
        {"the option", {"--class", "/srv/7b"}, nullptr, "/srv/7b", std::nullopt, RunKind::program},
        {"the option with =",
         {"--class=/srv/7b"},
         nullptr,
         "/srv/7b",
         std::nullopt,
         RunKind::program},
        {"a unique beginning", {"--cl", "7b"}, nullptr, "7b", std::nullopt, RunKind::program},
        {"the variable", {}, "/srv/lab", "/srv/lab", std::nullopt, RunKind::program},
        {"the option wins",
         {"--class", "/srv/7b"},
         "/srv/lab",
         "/srv/7b",
         std::nullopt,
         RunKind::program},
        {"an empty variable names none", {}, "", std::nullopt, std::nullopt, RunKind::program},
        {"the class's report",
         {"--progress", "--class", "/srv/7b"},
         nullptr,
         "/srv/7b",
         std::nullopt,
         RunKind::class_report},
        {"the variable alone: the own report",
         {"--progress"},
         "/srv/lab",
         "/srv/lab",
         std::nullopt,
         RunKind::progress_report},
        {"a student's report",
         {"--progress", "--student", "ann", "--class", "/srv/7b"},
         nullptr,
         "/srv/7b",
         "ann",
         RunKind::student_report},
        {"a student of the variable's class",
         {"--progress", "--student=ann"},
         "/srv/lab",
         "/srv/lab",
         "ann",
         RunKind::student_report},
    };
    for (const ProgramSyntax* syntax : {&game_syntax, &practice_syntax}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(syntax->program_name) + ": " + c.name);
            const Reading reading = read_in_class(*syntax, c.arguments, c.variable);
            EXPECT_FALSE(reading.line.exit_status);
            const auto& folder = reading.line.options.class_folder;
            // Turned into text for the comparison, with an empty optional kept empty, so that no
            // folder and a folder with an empty name stay apart.
            EXPECT_EQ(folder ? std::optional(folder->string()) : std::nullopt, c.folder);
            EXPECT_EQ(reading.line.options.student, c.student);
            EXPECT_EQ(reading.line.options.run, c.run);
            EXPECT_EQ(reading.output + reading.errors, "");
        }
    }
}

// An empty --class is an error even when the variable names a folder, so a slip in the option does
// not quietly fall back to it. --student needs both --progress and a class folder from either
// source, and an empty variable does not serve as one. The logins refused here are an empty one,
// one that begins with a dot and one that climbs out of the folder.
TEST(CommandLine, ClassOptionsRefusedAreOneLineAndTheHint) {
    const struct {
        std::initializer_list<const char*> arguments;
        const char* variable;
        const char* message;
    } cases[] = {
        {{"--class"}, nullptr, "option '--class' requires an argument"},
        {{"--class="}, nullptr, "option '--class' needs the name of a folder"},
        {{"--class", ""}, "/srv/lab", "option '--class' needs the name of a folder"},
        {{"--student", "ann"}, "/srv/lab", "option '--student' goes only with '--progress'"},
        {{"--progress", "--student", "ann"},
         nullptr,
         "option '--student' needs a class folder: '--class' or TYPING_TUTORS_CLASS"},
        {{"--progress", "--student", "ann"},
         "",
         "option '--student' needs a class folder: '--class' or TYPING_TUTORS_CLASS"},
        // A login names a file in the class folder, and nothing beyond it.
        {{"--progress", "--student", "../../home/ann/x"},
         "/srv/lab",
         "option '--student' needs a login, not '../../home/ann/x'"},
        {{"--progress", "--student", ".hidden"},
         "/srv/lab",
         "option '--student' needs a login, not '.hidden'"},
        {{"--progress", "--student="}, "/srv/lab", "option '--student' needs a login, not ''"},
        {{"--progress", "--student"}, "/srv/lab", "option '--student' requires an argument"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const Reading reading = read_in_class(game_syntax, c.arguments, c.variable);
        EXPECT_EQ(reading.line.exit_status, 2);
        EXPECT_EQ(reading.errors, usage_error("quilldrift", c.message));
        EXPECT_EQ(reading.output, "");
    }
}

TEST(CommandLine, VersionNamesProgramPackageVersionAndLicence) {
    const Reading reading = read(practice_syntax, {"--version"});
    EXPECT_EQ(reading.line.exit_status, 0);
    EXPECT_EQ(reading.errors, "");
    EXPECT_EQ(reading.output, std::string("keyhaven (typing-tutors) ") + PROJECT_VERSION + "\n" +
                                  PROJECT_COPYRIGHT + "; Expat (MIT) licence, no warranty.\n");
    // rfind from position 0 can match only at the very start, so this asks whether the text begins
    // so.
    EXPECT_EQ(std::string(PROJECT_COPYRIGHT).rfind("Copyright (c) ", 0), 0u);
}

// Help that never reached its reader is no success.
TEST(CommandLine, OutputThatCannotBeWrittenEndsWithStatusOne) {
    std::ostringstream output;
    // A stream marked bad drops what is written to it and stays bad until it is cleared, so the
    // reader can notice the failure after writing.
    output.setstate(std::ios::badbit);
    std::ostringstream errors;
    const std::vector<const char*> arguments{"--help"};
    // Called directly, since read makes a good stream of its own.
    const CommandLine line = read_command_line(game_syntax, arguments, output, errors);
    // Not the 2 of a usage error, and the message below lacks the "Try" hint, as the command line
    // itself was right.
    EXPECT_EQ(line.exit_status, 1);
    EXPECT_EQ(errors.str(), "quilldrift: write error\n");
}

// Printable UTF-8 characters pass unchanged; other bytes are shown as a backslash and three octal
// digits. The fixed three digits keep a following digit apart, so the bytes 0xC2 0x9B and the text
// 31m give \302\23331m. Overlong forms are escaped as well: 0xC0 0xAF and 0xE0 0x80 0xAF would
// both be a slash. 0xED 0xA0 0x80 would be the surrogate U+D800, and 0xF4 0x90 0x80 0x80 would be
// U+110000, one past the last code point.
TEST(Quoted, ShowsPrintableTextAndEscapesEveryOtherByte) {
    const struct {
        // One text is cut into two literals before 31m, because a \x escape takes in as many hex
        // digits as follow it and would swallow the 3 and the 1.
        const char* text;
        const char* shown;
    } cases[] = {
        {"notes.txt", "'notes.txt'"},
        {"", "''"},
        {"Übung é½", "'Übung é½'"},
        {"\x1b[2J", "'\\033[2J'"},
        {"tab\there", "'tab\\011here'"},
        {"\x7f", "'\\177'"},
        // C1 controls in UTF-8: CSI (U+009B) and the string terminator.
        {"\xc2\x9b"
         "31m",
         "'\\302\\23331m'"},
        {"\xc2\x9c", "'\\302\\234'"},
        // Bytes that are not UTF-8: stray, cut short, overlong, surrogate.
        {"\xff", "'\\377'"},
        {"a\xc3", "'a\\303'"},
        {"\xc0\xaf", "'\\300\\257'"},
        {"\xe0\x80\xaf", "'\\340\\200\\257'"},
        {"\xed\xa0\x80", "'\\355\\240\\200'"},
        {"\xf4\x90\x80\x80", "'\\364\\220\\200\\200'"},
        // A character of four bytes.
        {"\xf0\x9f\x98\x80", "'\xf0\x9f\x98\x80'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(quoted(c.text), c.shown);
    }
}

}  // namespace
}  // namespace launch
