// The key poll's function-key texts and the emptying of the keyboard.
#include "console/console.h"

#include <gtest/gtest.h>

#include "console/keys.h"
#include "console/test_backend.h"

namespace console {
namespace {

// What one poll gives, in its key-poll text; "" when no key waits.
std::string poll_text(Console& console) {
    const std::optional<Key> key = console.key_poll();
    return key ? key->text() : "";
}

class FunctionKeyTest : public ::testing::Test {
  protected:
    // Every key that the polls deliver until nothing waits.
    std::vector<std::string> polled_keys() {
        std::vector<std::string> keys;
        for (std::string key = poll_text(m_console); !key.empty(); key = poll_text(m_console)) {
            keys.push_back(key);
        }
        return keys;
    }

    TestTerminal m_terminal;
    Console& m_console = m_terminal.console;
};

using Keys = std::vector<std::string>;

TEST_F(FunctionKeyTest, WithoutTextTheKeyGivesItsCodePair) {
    m_terminal.backend.press(keys::function_key(1));
    EXPECT_EQ(polled_keys(), Keys{std::string("\0;", 2)});  // 0 and 59
}

TEST_F(FunctionKeyTest, TextIsDeliveredOneCharacterPerPoll) {
    m_console.set_function_key_text(1, "\x82");
    m_console.set_function_key_text(10, "RUN\r");
    m_terminal.backend.press(keys::function_key(10));
    m_terminal.backend.press(keys::function_key(1));
    m_terminal.backend.press(keys::function_key(2));
    EXPECT_EQ(polled_keys(), (Keys{"R", "U", "N", "\r", "\x82", keys::function_key(2).text()}));
}

TEST_F(FunctionKeyTest, EmptyTextRestoresTheCodePair) {
    m_console.set_function_key_text(1, "\x82");
    m_console.set_function_key_text(1, "");
    m_terminal.backend.press(keys::function_key(1));
    EXPECT_EQ(polled_keys(), Keys{keys::function_key(1).text()});
}

TEST_F(FunctionKeyTest, TextIsCutToFifteenCharacters) {
    m_console.set_function_key_text(3, "ABCDEFGHIJKLMNOPQRST");
    m_terminal.backend.press(keys::function_key(3));
    const Keys expected{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O"};
    EXPECT_EQ(polled_keys(), expected);
}

// At the limit: a text of 15 characters is delivered whole, one of 16
// loses its last character.
TEST_F(FunctionKeyTest, TextLimitIsFifteenCharacters) {
    const std::string fifteen = "ABCDEFGHIJKLMNO";
    for (const std::string& text : {fifteen, fifteen + "P"}) {
        SCOPED_TRACE(text.size());
        m_console.set_function_key_text(4, text);
        m_terminal.backend.press(keys::function_key(4));
        Keys expected;
        for (const char character : fifteen) {
            expected.emplace_back(1, character);
        }
        EXPECT_EQ(polled_keys(), expected);
    }
}

TEST_F(FunctionKeyTest, OtherExtendedKeysPassThrough) {
    m_console.set_function_key_text(1, "x");
    m_terminal.backend.press(keys::extended(keys::scan_up));
    m_terminal.backend.press(keys::extended(keys::scan_f1 + 10));  // F11 is not one of the ten
    EXPECT_EQ(polled_keys(), (Keys{keys::up.text(), keys::extended(69).text()}));
}

TEST_F(FunctionKeyTest, EmptyKeyboardDropsWaitingKeysAndTheRestOfAText) {
    m_console.set_function_key_text(2, "ABC");
    m_terminal.backend.press(keys::function_key(2));
    m_terminal.backend.type("xy");
    EXPECT_EQ(poll_text(m_console), "A");
    m_console.empty_keyboard();
    EXPECT_EQ(poll_text(m_console), "");
    EXPECT_EQ(m_terminal.backend.keys_left(), 0u);
}

TEST_F(FunctionKeyTest, EmptyKeyboardLeavesKeysThatComeLater) {
    m_terminal.backend.press(keys::character('a'));
    m_terminal.backend.press(keys::character('b'), std::chrono::milliseconds(500));
    m_console.empty_keyboard();
    m_terminal.backend.advance(std::chrono::seconds(1));
    EXPECT_EQ(polled_keys(), Keys{"b"});
}

// Regression: a key scripted after the program had run a while counted its
// delay from the last key read, or from the start, and so came at once.
TEST(TestTerminalScript, KeyGivenLaterCountsItsDelayFromThen) {
    using std::chrono::milliseconds;
    TestTerminal terminal;
    terminal.backend.press(keys::character('a'));
    EXPECT_EQ(poll_text(terminal.console), "a");
    terminal.backend.advance(std::chrono::seconds(5));
    terminal.backend.press(keys::character('b'), milliseconds(1000));
    terminal.backend.press(keys::character('c'), milliseconds(200));
    const struct {
        milliseconds wait;
        const char* key;
    } polls[] = {{milliseconds(0), ""},
                 {milliseconds(998), ""},
                 {milliseconds(2), "b"},
                 {milliseconds(198), ""},
                 {milliseconds(2), "c"}};
    for (const auto& poll : polls) {
        SCOPED_TRACE(terminal.backend.elapsed().count());
        terminal.backend.advance(poll.wait);
        EXPECT_EQ(poll_text(terminal.console), poll.key);
    }
}

// The test terminal types a UTF-8 text as the terminal's key decoder gives
// it: a character outside ASCII is the key of its PC byte once the program
// takes such characters, and no key at all before, neither for a poll nor
// for a wait, which goes on to the key after it.
TEST(TestTerminalScript, TypedPcCharactersComeThroughOnlyOnceTheProgramTakesThem) {
    for (const TypedCharacters typed :
         {TypedCharacters::ascii, TypedCharacters::pc_character_set}) {
        const bool taken = typed == TypedCharacters::pc_character_set;
        SCOPED_TRACE(taken ? "taken" : "ASCII only");
        TestTerminal terminal;
        terminal.console.set_typed_characters(typed);
        terminal.backend.type_utf8("é");
        EXPECT_EQ(poll_text(terminal.console), taken ? "\x82" : "");
        terminal.backend.type_utf8("aü½x");
        EXPECT_EQ(terminal.console.wait_key(), keys::character('a'));
        EXPECT_EQ(terminal.console.wait_key(), taken ? keys::character(129) : keys::character('x'));
        EXPECT_EQ(terminal.backend.keys_left(), taken ? 2u : 0u);
    }
}

TEST(TestTerminalScript, TypedTextMustBeUtf8WithPcCharacters) {
    TestTerminal terminal;
    for (const char* text : {"\xc3", "\x82", "\xe2\x82\xac"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(terminal.backend.type_utf8(text), std::invalid_argument);
    }
}

}  // namespace
}  // namespace console
