// The terminal's keys in the key-poll form of the PC keyboard.
#include "console/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include "console/keys.h"
#include "console/terminal/curses_api.h"

namespace console {
namespace {

using namespace std::string_literals;

std::optional<std::string> key_code(int code) {
    return decode_key(KeyInput::key_code, static_cast<std::uint32_t>(code));
}

std::optional<std::string> typed(std::uint32_t character) {
    return decode_key(KeyInput::character, character);
}

TEST(KeyDecoder, FunctionKeysAreTheirCodePairs) {
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(key_code(KEY_F(n)), keys::function_key(n));
    }
}

TEST(KeyDecoder, CursorKeysAreTheirScanCodes) {
    const struct {
        int code;
        int scan;
    } cases[] = {
        {KEY_UP, keys::scan_up},
        {KEY_DOWN, keys::scan_down},
        {KEY_LEFT, keys::scan_left},
        {KEY_RIGHT, keys::scan_right},
        {KEY_HOME, keys::scan_home},
        {KEY_END, keys::scan_end},
        {KEY_PPAGE, keys::scan_page_up},
        {KEY_NPAGE, keys::scan_page_down},
        {KEY_IC, keys::scan_insert},
        {KEY_DC, keys::scan_delete},
        // the keypad's corners, as some terminals report them
        {KEY_A1, keys::scan_home},
        {KEY_C1, keys::scan_end},
        {KEY_A3, keys::scan_page_up},
        {KEY_C3, keys::scan_page_down},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(key_code(c.code), keys::extended(c.scan));
    }
}

TEST(KeyDecoder, EditingKeysAreOneCharacterWhicheverWayTheTerminalSendsThem) {
    const struct {
        KeyInput input;
        std::uint32_t code;
        char key;
    } cases[] = {
        {KeyInput::character, '\r', keys::enter},
        {KeyInput::character, '\n', keys::enter},
        {KeyInput::key_code, KEY_ENTER, keys::enter},
        {KeyInput::character, 127, keys::backspace},
        {KeyInput::character, '\b', keys::backspace},
        {KeyInput::key_code, KEY_BACKSPACE, keys::backspace},
        {KeyInput::character, '\t', keys::tab},
        {KeyInput::character, 27, keys::escape},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(decode_key(c.input, c.code), std::string(1, c.key));
    }
}

TEST(KeyDecoder, TypedAsciiIsItself) {
    for (const std::uint32_t character : {U' ', U'a', U'Z', U';', U'~', U'\x01', U'\x1A'}) {
        SCOPED_TRACE(character);
        EXPECT_EQ(typed(character), std::string(1, static_cast<char>(character)));
    }
}

// Codes above 127 are the game's function-key codes, so typing never makes
// them; keys the programs do not know are dropped.
TEST(KeyDecoder, InputWithoutAPcKeyIsDropped) {
    const struct {
        KeyInput input;
        std::uint32_t code;
    } cases[] = {
        {KeyInput::character, 0},         {KeyInput::character, 128},
        {KeyInput::character, 130},       {KeyInput::character, U'é'},
        {KeyInput::character, U'☺'},      {KeyInput::key_code, KEY_F(11)},
        {KeyInput::key_code, KEY_RESIZE}, {KeyInput::key_code, KEY_MOUSE},
        {KeyInput::key_code, 'a'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(decode_key(c.input, c.code), std::nullopt);
    }
}

}  // namespace
}  // namespace console
