// Code page 437 as the terminal draws it.
#include "console/cp437.h"

#include <gtest/gtest.h>
#include <clocale>
#include <cwchar>
#include <map>

namespace console {
namespace {

// Decodes one UTF-8 character with the C library, to check our encoder
// against an independent decoder.
char32_t decode_with_c_library(const std::string& bytes, std::size_t& used) {
    std::mbstate_t state{};
    wchar_t wide = 0;
    used = std::mbrtowc(&wide, bytes.data(), bytes.size(), &state);
    return static_cast<char32_t>(wide);
}

class Cp437Test : public ::testing::Test {
  protected:
    void SetUp() override {
        if (std::setlocale(LC_ALL, "C.UTF-8") == nullptr) {
            GTEST_SKIP() << "no C.UTF-8 locale";
        }
    }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(Cp437Test, Utf8EncodingRoundTripsAtEachLengthBoundary) {
    const struct {
        char32_t code_point;
        std::size_t length;
    } cases[] = {
        {U'\u0001', 1},     {U'\u007F', 1},                      // one byte
        {U'\u0080', 2},     {U'\u00A0', 2},     {U'\u07FF', 2},  // two bytes
        {U'\u0800', 3},     {U'\u2302', 3},     {U'\uFFFD', 3},  // three bytes
        {U'\U00010000', 4}, {U'\U0010FFFF', 4},                  // four bytes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<std::uint32_t>(c.code_point));
        const std::string bytes = utf8_encode(c.code_point);
        EXPECT_EQ(bytes.size(), c.length);
        std::size_t used = 0;
        EXPECT_EQ(decode_with_c_library(bytes, used), c.code_point);
        EXPECT_EQ(used, c.length);
    }
}

// One terminal cell each, nothing the terminal would take as a control
// character, and every byte but 0 (drawn as a blank) told apart from the
// others, so the glyph names the byte again.
TEST_F(Cp437Test, EveryByteIsOnePrintableCellThatNamesItsByte) {
    std::map<char32_t, int> byte_of;
    for (int byte = 1; byte < 256; ++byte) {
        SCOPED_TRACE(byte);
        const char32_t glyph = cp437_table[byte].unicode;
        EXPECT_EQ(::wcwidth(static_cast<wchar_t>(glyph)), 1);
        EXPECT_FALSE(glyph < 0x20 || (glyph >= 0x7F && glyph < 0xA0));
        EXPECT_TRUE(byte_of.emplace(glyph, byte).second) << "shared with " << byte_of[glyph];
    }
    EXPECT_EQ(cp437_table[0].unicode, U' ');
}

TEST_F(Cp437Test, GlyphsTheProgramsDraw) {
    const struct {
        std::uint8_t byte;
        const char* utf8;
        const char* ascii;
    } cases[] = {
        {0, " ", " "},                         // drawn as a blank
        {'A', "A", "A"},                       // ASCII is itself
        {'~', "~", "~"},      {24, "↑", "^"},  // the game's hit arrow
        {17, "◄", "<"},                        // keyhaven's Enter glyph
        {196, "─", "-"},      {217, "┘", "+"},
        {127, "⌂", "^"},       // the house, last of the low glyphs
        {128, "Ç", "C"},       // first of the high half
        {255, "\u00A0", " "},  // the game's eraser: a no-break space
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.byte));
        EXPECT_EQ(glyph_text(c.byte, Charset::utf8), c.utf8);
        EXPECT_EQ(glyph_text(c.byte, Charset::ascii), c.ascii);
    }
}

TEST(Cp437, AsciiLookAlikesArePrintableAscii) {
    for (int byte = 0; byte < 256; ++byte) {
        SCOPED_TRACE(byte);
        const char look_alike = cp437_table[byte].ascii;
        EXPECT_GE(look_alike, ' ');
        EXPECT_LE(look_alike, '~');
        if (byte >= ' ' && byte <= '~') {
            EXPECT_EQ(look_alike, static_cast<char>(byte));
        }
    }
}

}  // namespace
}  // namespace console
