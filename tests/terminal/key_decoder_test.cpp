// The terminal's bytes as keys of the PC keyboard: typed characters (UTF-8
// ones when the program takes them), the key sequences of the common
// terminals, sequences the programs have no key for, ESC and a key in one
// read, Alt and a key, and the escape delay, all on bytes and elapsed time.
#include "console/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <cctype>

#include "console/keys.h"
#include "terminfo_entry.h"
#include "tests/test_keys.h"

namespace console {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using namespace test_keys;

constexpr Key code(int value) {
    return keys::character(value);
}
constexpr Key scan(int value) {
    return keys::extended(value);
}
// ESC and a character, as a terminal sends Alt and that key.
std::string alt(char character) {
    return std::string("\x1b") + character;
}

Keys all_keys(KeyDecoder& decoder) {
    Keys keys;
    while (auto key = decoder.next_key()) {
        keys.push_back(*key);
    }
    return keys;
}

using enum TypedCharacters;

KeyDecoder decoder_taking(TypedCharacters typed, std::vector<KeyString> terminal = {}) {
    KeyDecoder decoder(std::move(terminal));
    decoder.set_typed_characters(typed);
    return decoder;
}

// The bytes as one read, then a pause as long as the escape delay, and
// then `after` as a read of its own.
Keys decoded(std::string_view bytes, std::vector<KeyString> terminal = {},
             std::string_view after = {}, TypedCharacters typed = ascii) {
    KeyDecoder decoder = decoder_taking(typed, std::move(terminal));
    decoder.feed(bytes, 1s);
    decoder.quiet_for(KeyDecoder::escape_delay);
    EXPECT_FALSE(decoder.sequence_open());
    decoder.feed(after, KeyDecoder::escape_delay);
    return all_keys(decoder);
}

// The same bytes one read each, every one right behind the one before.
Keys decoded_byte_by_byte(std::string_view bytes, TypedCharacters typed = ascii) {
    KeyDecoder decoder = decoder_taking(typed);
    for (const char byte : bytes) {
        decoder.feed(std::string_view(&byte, 1), 0ms);
    }
    decoder.quiet_for(KeyDecoder::escape_delay);
    return all_keys(decoder);
}

struct Row {
    const char* name;
    std::string bytes;
    Keys keys;
};

Keys then_x(Keys keys) {
    keys.push_back('x'_key);
    return keys;
}

// Each row, read at once and a byte at a time, gives its keys and nothing
// else: a key typed after it comes through on its own.
void expect_rows(const std::vector<Row>& rows, TypedCharacters typed = ascii) {
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(decoded(row.bytes, {}, {}, typed), row.keys);
        EXPECT_EQ(decoded_byte_by_byte(row.bytes, typed), row.keys);
        EXPECT_EQ(decoded(row.bytes, {}, "x", typed), then_x(row.keys));
    }
}

// Bytes with an ESC that a byte follows: what they are in one read, and
// what they are a byte to a read, each right behind the one before.
struct EscRow {
    const char* name;
    std::string bytes;
    Keys in_one_read;
    Keys byte_by_byte;
};

void expect_esc_rows(const std::vector<EscRow>& rows, TypedCharacters typed = ascii) {
    for (const EscRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(decoded(row.bytes, {}, {}, typed), row.in_one_read);
        EXPECT_EQ(decoded(row.bytes, {}, "x", typed), then_x(row.in_one_read));
        EXPECT_EQ(decoded_byte_by_byte(row.bytes, typed), row.byte_by_byte);
    }
}

TEST(KeyDecoder, TypedBytesAreTheirCharacters) {
    expect_rows({
        {"a letter", "a", {'a'_key}},
        {"the space bar", " ", {' '_key}},
        {"a tilde", "~", {'~'_key}},
        {"Enter", "\r", {keys::enter}},
        // Regression: Ctrl-J was taken for Enter; it is code 10, as on the PC.
        {"Ctrl-J", "\n", {code(10)}},
        {"Backspace as DEL", "\x7f", {keys::backspace}},
        {"Backspace as Ctrl-H", "\b", {keys::backspace}},
        {"Tab", "\t", {keys::tab}},
        {"Ctrl-A", "\x01", {code(1)}},
        {"Ctrl-Z", "\x1a", {code(26)}},
        // Codes 128 and up are the game's function-key codes: unless the
        // program takes the characters of the PC character set, typing
        // never makes them, and a character outside ASCII is no key at all.
        {"Ctrl-Space", "\0"s, {}},
        {"a byte that is not UTF-8", "\x82", {}},
        {"e acute", "\xc3\xa9", {}},
        {"a smiling face", "\xe2\x98\xba", {}},
        {"an emoji", "\xf0\x9f\x98\x80", {}},
    });
}

// A program that takes the characters of the PC character set gets each
// UTF-8 character the set has as the key of its byte, and nothing of one
// it lacks or of a broken sequence: never a key from the middle of one.
TEST(KeyDecoder, Utf8CharactersAreTheirPcCodesWhenTheProgramTakesThem) {
    expect_rows(
        {
            // two bytes
            {"e acute", "\xc3\xa9", {code(130)}},
            {"C cedilla", "\xc3\x87", {code(128)}},
            {"u umlaut", "\xc3\xbc", {code(129)}},
            {"sharp s", "\xc3\x9f", {code(225)}},
            {"pound sign", "\xc2\xa3", {code(156)}},
            {"one half", "\xc2\xbd", {code(171)}},
            {"no-break space", "\xc2\xa0", {code(255)}},
            {"a word", "K\xc3\xb6ln", {'K'_key, code(148), 'l'_key, 'n'_key}},
            // three bytes
            {"peseta sign", "\xe2\x82\xa7", {code(158)}},
            {"a box corner", "\xe2\x95\x9a", {code(200)}},
            {"infinity", "\xe2\x88\x9e", {code(236)}},
            {"black square", "\xe2\x96\xa0", {code(254)}},
            // no byte of the PC above 127
            {"euro sign", "\xe2\x82\xac", {}},
            {"L stroke", "\xc5\x81", {}},
            {"a Chinese character", "\xe4\xb8\xad", {}},
            {"an emoji", "\xf0\x9f\x98\x80", {}},
            {"the smiling face of code 1, not Ctrl-A", "\xe2\x98\xba", {}},
            {"the house of code 127, not Backspace", "\xe2\x8c\x82", {}},
            // broken
            {"a lone continuation byte", "\xa9", {}},
            {"two bytes cut short by a letter",
             "\xc3"
             "a",
             {'a'_key}},
            {"three bytes cut short by Enter", "\xe2\x82\r", {keys::enter}},
            {"cut short by another character", "\xc3\xc3\xa9", {code(130)}},
            {"cut short by a key sequence", "\xc3\x1b[A", {keys::up}},
            {"a byte that starts nothing", "\xff\xfe\xf5", {}},
            {"overlong slash", "\xc0\xaf", {}},
            {"overlong A", "\xc1\x81", {}},
            {"overlong e acute in three bytes", "\xe0\x83\xa9", {}},
            {"overlong e acute in four bytes", "\xf0\x80\x83\xa9", {}},
            {"a surrogate", "\xed\xa0\x80", {}},
            {"past U+10FFFF", "\xf4\x90\x80\x80", {}},
            // with ESC and "[" or "O", which may begin a key
            {"Alt+[ alone, then e acute", "\x1b[\xc3\xa9", {code(130)}},
            {"Alt+O alone, then e acute", "\x1bO\xc3\xa9", {scan(24), code(130)}},
            {"a sequence cut short by e acute", "\x1b[1\xc3\xa9", {code(130)}},
        },
        pc_character_set);
    // ESC and a character in one read are the ESC key and the character;
    // in reads of their own, Alt and a character outside ASCII, which has
    // no PC code.
    expect_esc_rows(
        {
            {"ESC and e acute", "\x1b\xc3\xa9", {keys::escape, code(130)}, {}},
            {"ESC ESC and e acute",
             "\x1b\x1b\xc3\xa9",
             {keys::escape, keys::escape, code(130)},
             {code(130)}},
        },
        pc_character_set);
}

// ESC and a typed character within the escape delay are Alt and that
// character, which is dropped whole; after the delay they are two keys.
TEST(KeyDecoder, EscThenAUtf8CharacterFollowsTheEscapeDelay) {
    const struct {
        const char* name;
        std::chrono::nanoseconds gap;
        Keys keys;
    } cases[] = {
        {"soon after", KeyDecoder::escape_delay - 1ms, {}},
        {"after the delay", KeyDecoder::escape_delay, {keys::escape, code(130)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KeyDecoder decoder = decoder_taking(pc_character_set);
        decoder.feed("\x1b", 1s);
        decoder.quiet_for(c.gap);
        decoder.feed("\xc3", c.gap);
        decoder.feed("\xa9", 1s);  // a character's bytes belong together however late
        decoder.quiet_for(KeyDecoder::escape_delay);
        EXPECT_EQ(all_keys(decoder), c.keys);
    }
}

// A program that goes back to ASCII drops the character it is in the middle of.
TEST(KeyDecoder, CharacterOpenWhenTheProgramStopsTakingThemIsDropped) {
    KeyDecoder decoder = decoder_taking(pc_character_set);
    decoder.feed("\xc3", 1s);
    decoder.set_typed_characters(ascii);
    decoder.feed("\xa9x", 1ms);
    EXPECT_EQ(all_keys(decoder), Keys{'x'_key});
}

TEST(KeyDecoder, KeySequencesOfTheCommonTerminals) {
    expect_rows({
        {"Up, normal cursor mode", "\x1b[A", {keys::up}},
        {"Up, application cursor mode", "\x1bOA", {keys::up}},
        {"Down", "\x1b[B", {keys::down}},
        {"Right", "\x1bOC", {keys::right}},
        {"Left", "\x1b[D", {keys::left}},
        {"Home, xterm", "\x1bOH", {keys::home}},
        {"Home, vt220", "\x1b[1~", {keys::home}},
        {"End, xterm", "\x1b[F", {keys::end}},
        {"End, vt220", "\x1b[4~", {keys::end}},
        {"Insert", "\x1b[2~", {keys::insert}},
        {"Delete", "\x1b[3~", {keys::delete_key}},
        {"Page Up", "\x1b[5~", {keys::page_up}},
        {"Page Down", "\x1b[6~", {keys::page_down}},
        {"F1, xterm", "\x1bOP", {keys::function_key(1)}},
        {"F4, xterm", "\x1bOS", {keys::function_key(4)}},
        {"F1, vt220", "\x1b[11~", {keys::function_key(1)}},
        {"F5", "\x1b[15~", {keys::function_key(5)}},
        {"F6", "\x1b[17~", {keys::function_key(6)}},
        {"F10", "\x1b[21~", {keys::function_key(10)}},
        // The Linux console's F1 to F5 are ESC "[[" and a letter.
        {"F1, Linux console", "\x1b[[A", {keys::function_key(1)}},
        {"F5, Linux console", "\x1b[[E", {keys::function_key(5)}},
        {"keypad Enter", "\x1bOM", {keys::enter}},
        {"keypad minus", "\x1bOm", {'-'_key}},
        {"keypad 8 without Num Lock", "\x1bOx", {keys::up}},
        {"two keys in one read", "\x1b[A\x1bOP", {keys::up, keys::function_key(1)}},
    });
}

// Regression: ncurses handed on the bytes of a sequence it did not know, so
// a paste in keyhaven typed "200~hi201~" and a colour sequence three errors.
TEST(KeyDecoder, SequencesWithoutAKeyAreDroppedWhole) {
    expect_rows({
        {"bracketed paste around hi", "\x1b[200~hi\x1b[201~", {'h'_key, 'i'_key}},
        {"an SGR mouse report", "\x1b[<0;10;10M", {}},
        {"a colour sequence", "\x1b[31m", {}},
        {"Ctrl and Up", "\x1b[1;5A", {}},
        {"Shift and F1", "\x1b[1;2P", {}},
        {"Shift and F5", "\x1b[15;2~", {}},
        {"a device attributes report", "\x1b[?64;1;2c", {}},
        {"F11", "\x1b[23~", {}},
        {"an unknown SS3 key", "\x1bOZ", {}},
        {"the Linux console's F-key start, then a letter it has no key for", "\x1b[[Z", {'Z'_key}},
        {"a sequence far longer than any key", "\x1b[" + std::string(200, '1') + "A", {}},
        // A byte that cannot belong to a sequence ends it and counts alone.
        {"a sequence cut short by Enter", "\x1b[1\r", {keys::enter}},
        {"a sequence cut short by another", "\x1b[12\x1b[A", {keys::up}},
        {"a sequence cut short by a byte above 127", "\x1b[1\xc3\xa9", {}},
    });
}

// A terminal sends Alt and a key as ESC and that key. Where the ESC ends a
// read and the key starts the next within the escape delay, the pair is
// Alt and that key: the PC's code pair for it, or nothing. In one read the
// two are the ESC key and that key: a program busy for a moment, a loaded
// machine or a network session delivers an ESC and the next key together.
// Regression: two ESCs in one read were Alt and ESC, and no key at all.
// Regression: Alt and Enter ended keyhaven from one keystroke (ESC, then
// Enter on the closing screen), and Alt and Backspace left a letter race.
// The Alt+0 row pins the last of the digit codes.
TEST(KeyDecoder, EscAndAKeyAreTwoKeysInOneReadAndAltInReadsOfTheirOwn) {
    const Keys esc{keys::escape};
    const auto esc_then = [](Keys keys) {
        keys.insert(keys.begin(), keys::escape);
        return keys;
    };
    expect_esc_rows({
        {"Alt+a", alt('a'), esc_then({'a'_key}), {scan(30)}},
        {"Alt+A", alt('A'), esc_then({'A'_key}), {scan(30)}},
        {"Alt+m", alt('m'), esc_then({'m'_key}), {scan(50)}},
        {"Alt+q", alt('q'), esc_then({'q'_key}), {scan(16)}},
        {"Alt+z", alt('z'), esc_then({'z'_key}), {scan(44)}},
        {"Alt+1", alt('1'), esc_then({'1'_key}), {scan(120)}},
        {"Alt+9", alt('9'), esc_then({'9'_key}), {scan(128)}},
        {"Alt+0", alt('0'), esc_then({'0'_key}), {scan(129)}},
        {"Alt+-", alt('-'), esc_then({'-'_key}), {scan(130)}},
        {"Alt+=", alt('='), esc_then({'='_key}), {scan(131)}},
        {"Alt+Enter", "\x1b\r", esc_then({keys::enter}), {}},
        {"Alt+Backspace", "\x1b\x7f", esc_then({keys::backspace}), {}},
        {"Alt+Tab", "\x1b\t", esc_then({keys::tab}), {}},
        {"Alt+Ctrl-J", "\x1b\n", esc_then({code(10)}), {}},
        {"Alt+;", "\x1b;", esc_then({';'_key}), {}},
        {"Alt+space", "\x1b ", esc_then({' '_key}), {}},
        {"Alt+e acute", "\x1b\xc3\xa9", esc, {}},
        {"Alt+ESC", "\x1b\x1b", {keys::escape, keys::escape}, {}},
        {"Alt+Up", "\x1b\x1b[A", esc_then({keys::up}), {}},
        {"Alt+F1", "\x1b\x1bOP", esc_then({keys::function_key(1)}), {}},
        {"ESC j, as keyhaven's ESC and a letter typed right behind it",
         "\x1bj",
         esc_then({'j'_key}),
         {scan(36)}},
    });
    // ESC with "[" or "O" begins a key sequence whichever way it comes.
    expect_rows({
        {"Alt+O alone", "\x1bO", {scan(24)}},
        {"Alt+[ alone", "\x1b[", {}},
        {"Alt+O, then Enter", "\x1bO\r", {scan(24), keys::enter}},
        {"a lone ESC", "\x1b", {keys::escape}},
    });
}

// Regression: ESCs typed quickly and read together were taken two at a
// time as Alt and ESC, which has no code: 1 ESC gave 1 key, 2 gave none, 3
// gave 1, 4 none.
TEST(KeyDecoder, EveryEscOfOneReadIsAnEscKey) {
    for (std::size_t count = 1; count <= 4; ++count) {
        SCOPED_TRACE(std::to_string(count) + " ESC");
        const std::string escs(count, '\x1b');
        const Keys expected(count, keys::escape);
        EXPECT_EQ(decoded(escs), expected);
        EXPECT_EQ(decoded(escs, {}, "x"), then_x(expected));
        EXPECT_EQ(decoded(escs + "x"), then_x(expected));
        Keys then_up = expected;
        then_up.push_back(keys::up);
        EXPECT_EQ(decoded(escs + "\x1b[A"), then_up);
    }
}

// Alt and a letter (ESC and the letter in reads of their own) gives the
// scan code of the letter's key, in either case:
// the PC keyboard numbers its letter rows 16 to 25, 30 to 38 and 44 to 50.
// Alt and a digit gives 120 for "1" on to 129 for "0", in the order of the
// digit row.
TEST(KeyDecoder, AltCodesFollowTheRowsOfThePcKeyboard) {
    const struct {
        std::string_view keys;
        int first_code;
    } rows[] = {{"qwertyuiop", 16}, {"asdfghjkl", 30}, {"zxcvbnm", 44}, {"1234567890", 120}};
    for (const auto& row : rows) {
        for (std::size_t place = 0; place < row.keys.size(); ++place) {
            const char key = row.keys[place];
            SCOPED_TRACE(std::string("Alt+") + key);
            const Keys expected{scan(row.first_code + static_cast<int>(place))};
            EXPECT_EQ(decoded_byte_by_byte(alt(key)), expected);
            EXPECT_EQ(decoded_byte_by_byte(alt(static_cast<char>(std::toupper(key)))), expected);
        }
    }
}

TEST(KeyDecoder, EscapeDelayTellsAloneEscFromTheStartOfAKey) {
    const auto just_under = KeyDecoder::escape_delay - 1ms;
    const struct {
        const char* name;
        std::string first;
        std::chrono::nanoseconds gap;
        std::string second;
        Keys keys;
    } cases[] = {
        {"ESC, a soon after", "\x1b", just_under, "a", {scan(30)}},
        {"ESC, a after the delay", "\x1b", KeyDecoder::escape_delay, "a", {code(27), 'a'_key}},
        {"ESC, Enter after the delay", "\x1b", 1s, "\r", {code(27), keys::enter}},
        {"a sequence in two reads", "\x1b[", just_under, "A", {keys::up}},
        {"ESC ESC, the second after the delay", "\x1b", 1s, "\x1b", {code(27), code(27)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KeyDecoder decoder;
        decoder.feed(c.first, 1s);
        decoder.quiet_for(c.gap);
        decoder.feed(c.second, c.gap);
        decoder.quiet_for(KeyDecoder::escape_delay);
        EXPECT_EQ(all_keys(decoder), c.keys);
    }
}

// ESC and a letter: one read, or two reads 10 ms and 40 ms apart on either
// side of the escape delay of 25 ms.
TEST(KeyDecoder, EscAndALetterAreAltOnlyInTwoReadsWithinTheDelay) {
    static_assert(KeyDecoder::escape_delay == 25ms);
    const struct {
        const char* name;
        std::vector<std::string> reads;
        std::chrono::nanoseconds gap;
        Keys keys;
    } cases[] = {
        {"one read", {"\x1bj"}, 0ms, {keys::escape, 'j'_key}},
        {"two reads 10 ms apart", {"\x1b", "j"}, 10ms, {scan(36)}},
        {"two reads 40 ms apart", {"\x1b", "j"}, 40ms, {keys::escape, 'j'_key}},
        {"ESC and Enter, one read", {"\x1b\r"}, 0ms, {keys::escape, keys::enter}},
        {"ESC and Enter, two reads 10 ms apart", {"\x1b", "\r"}, 10ms, {}},
        {"ESC and Enter, two reads 40 ms apart", {"\x1b", "\r"}, 40ms, {keys::escape, keys::enter}},
        {"a letter, then ESC and a letter in the next read 10 ms later",
         {"a\x1b", "jk"},
         10ms,
         {'a'_key, scan(36), 'k'_key}},
        {"ESC ESC in one read, a letter 10 ms later",
         {"\x1b\x1b", "j"},
         10ms,
         {keys::escape, scan(36)}},
        {"ESC, then ESC and a letter 10 ms later", {"\x1b", "\x1bj"}, 10ms, {'j'_key}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KeyDecoder decoder;
        for (const std::string& read : c.reads) {
            decoder.quiet_for(c.gap);
            decoder.feed(read, c.gap);
        }
        decoder.quiet_for(KeyDecoder::escape_delay);
        EXPECT_EQ(all_keys(decoder), c.keys);
    }
}

TEST(KeyDecoder, LoneEscWaitsOutTheDelayThenIsTheEscKey) {
    KeyDecoder decoder;
    decoder.feed("\x1b", 1s);
    decoder.quiet_for(KeyDecoder::escape_delay - 1ms);
    EXPECT_TRUE(decoder.sequence_open());
    EXPECT_EQ(decoder.next_key(), std::nullopt);
    decoder.quiet_for(KeyDecoder::escape_delay);
    EXPECT_FALSE(decoder.sequence_open());
    EXPECT_EQ(decoder.next_key(), keys::escape);
}

// The terminal's own key strings, from its terminfo entry, come before the
// standard forms where the two differ.
TEST(TerminfoKeys, EachTerminalsOwnStringsAreItsKeys) {
    const struct {
        const char* terminal;
        std::string bytes;
        Key key;
    } cases[] = {
        {"linux", "\x1b[[A", keys::function_key(1)},
        {"linux", "\x1b[[E", keys::function_key(5)},
        {"linux", "\x1b[A", keys::up},
        {"vt100", "\x1bOt", keys::function_key(5)},  // the keypad's 4 elsewhere
        {"vt100", "\x1bOx", keys::function_key(10)},
        {"vt100", "\x1bOM", keys::enter},
        {"xterm-256color", "\x1bOH", keys::home},
        {"xterm-256color", "\x1bOw", keys::home},
        {"xterm-256color", "\x1b[15~", keys::function_key(5)},
        {"tmux-256color", "\x1b[1~", keys::home},
        {"screen", "\x1b[4~", keys::end},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.terminal) + " " + c.bytes.substr(1));
        std::vector<KeyString> strings = key_strings_of_terminal(c.terminal);
        if (strings.empty()) {
            GTEST_SKIP() << "no terminfo entry for " << c.terminal;
        }
        EXPECT_EQ(decoded(c.bytes, std::move(strings)), Keys{c.key});
    }
}

TEST(TerminfoKeys, OnlyStringsThatBeginWithEscAreTaken) {
    const auto strings = terminal_key_strings([](const char* capability) -> std::string {
        const std::string name = capability;
        return name == "kf1" ? "\x1b[M" : name == "kf2" ? "Q" : name == "kcuu1" ? "\x1b" : "";
    });
    ASSERT_EQ(strings.size(), 1u);
    EXPECT_EQ(strings[0].bytes, "\x1b[M");
    EXPECT_EQ(strings[0].key, keys::function_key(1));
}

}  // namespace
}  // namespace console
