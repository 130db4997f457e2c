// Code page 437, the character set of the PC text screen: each byte's
// Unicode glyph and an ASCII look-alike for terminals whose locale is not
// UTF-8, as the terminal draws them, and the way back from a Unicode
// character to its byte, for text that comes in as UTF-8. Every glyph fills
// one terminal cell and none of them is a control character, so drawing a
// cell never sends a raw control byte to the terminal.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace console {

struct Cp437Glyph {
    char32_t unicode;
    char ascii;
};

// Byte 0 is drawn as a blank, as the PC shows it; 255 is the no-break space
// the PC shows as a blank too.
// clang-format off
inline constexpr std::array<Cp437Glyph, 256> cp437_table{{
    // 0 to 31: the graphic glyphs the PC draws for the control codes
    {U' ', ' '},      {U'\u263A', 'o'}, {U'\u263B', 'O'}, {U'\u2665', '*'},
    {U'\u2666', '*'}, {U'\u2663', '*'}, {U'\u2660', '*'}, {U'\u2022', '.'},
    {U'\u25D8', '#'}, {U'\u25CB', 'o'}, {U'\u25D9', '#'}, {U'\u2642', '*'},
    {U'\u2640', '*'}, {U'\u266A', 'd'}, {U'\u266B', 'd'}, {U'\u263C', '*'},
    {U'\u25BA', '>'}, {U'\u25C4', '<'}, {U'\u2195', '|'}, {U'\u203C', '!'},
    {U'\u00B6', 'P'}, {U'\u00A7', 'S'}, {U'\u25AC', '_'}, {U'\u21A8', '|'},
    {U'\u2191', '^'}, {U'\u2193', 'v'}, {U'\u2192', '>'}, {U'\u2190', '<'},
    {U'\u221F', 'L'}, {U'\u2194', '-'}, {U'\u25B2', '^'}, {U'\u25BC', 'v'},
    // 32 to 126: ASCII
    {U' ', ' '}, {U'!', '!'}, {U'"', '"'}, {U'#', '#'}, {U'$', '$'}, {U'%', '%'},
    {U'&', '&'}, {U'\'', '\''}, {U'(', '('}, {U')', ')'}, {U'*', '*'}, {U'+', '+'},
    {U',', ','}, {U'-', '-'}, {U'.', '.'}, {U'/', '/'}, {U'0', '0'}, {U'1', '1'},
    {U'2', '2'}, {U'3', '3'}, {U'4', '4'}, {U'5', '5'}, {U'6', '6'}, {U'7', '7'},
    {U'8', '8'}, {U'9', '9'}, {U':', ':'}, {U';', ';'}, {U'<', '<'}, {U'=', '='},
    {U'>', '>'}, {U'?', '?'}, {U'@', '@'}, {U'A', 'A'}, {U'B', 'B'}, {U'C', 'C'},
    {U'D', 'D'}, {U'E', 'E'}, {U'F', 'F'}, {U'G', 'G'}, {U'H', 'H'}, {U'I', 'I'},
    {U'J', 'J'}, {U'K', 'K'}, {U'L', 'L'}, {U'M', 'M'}, {U'N', 'N'}, {U'O', 'O'},
    {U'P', 'P'}, {U'Q', 'Q'}, {U'R', 'R'}, {U'S', 'S'}, {U'T', 'T'}, {U'U', 'U'},
    {U'V', 'V'}, {U'W', 'W'}, {U'X', 'X'}, {U'Y', 'Y'}, {U'Z', 'Z'}, {U'[', '['},
    {U'\\', '\\'}, {U']', ']'}, {U'^', '^'}, {U'_', '_'}, {U'`', '`'}, {U'a', 'a'},
    {U'b', 'b'}, {U'c', 'c'}, {U'd', 'd'}, {U'e', 'e'}, {U'f', 'f'}, {U'g', 'g'},
    {U'h', 'h'}, {U'i', 'i'}, {U'j', 'j'}, {U'k', 'k'}, {U'l', 'l'}, {U'm', 'm'},
    {U'n', 'n'}, {U'o', 'o'}, {U'p', 'p'}, {U'q', 'q'}, {U'r', 'r'}, {U's', 's'},
    {U't', 't'}, {U'u', 'u'}, {U'v', 'v'}, {U'w', 'w'}, {U'x', 'x'}, {U'y', 'y'},
    {U'z', 'z'}, {U'{', '{'}, {U'|', '|'}, {U'}', '}'}, {U'~', '~'},
    // 127: the house
    {U'\u2302', '^'},
    // 128 to 175: accented letters, currency, punctuation
    {U'\u00C7', 'C'}, {U'\u00FC', 'u'}, {U'\u00E9', 'e'}, {U'\u00E2', 'a'},
    {U'\u00E4', 'a'}, {U'\u00E0', 'a'}, {U'\u00E5', 'a'}, {U'\u00E7', 'c'},
    {U'\u00EA', 'e'}, {U'\u00EB', 'e'}, {U'\u00E8', 'e'}, {U'\u00EF', 'i'},
    {U'\u00EE', 'i'}, {U'\u00EC', 'i'}, {U'\u00C4', 'A'}, {U'\u00C5', 'A'},
    {U'\u00C9', 'E'}, {U'\u00E6', 'a'}, {U'\u00C6', 'A'}, {U'\u00F4', 'o'},
    {U'\u00F6', 'o'}, {U'\u00F2', 'o'}, {U'\u00FB', 'u'}, {U'\u00F9', 'u'},
    {U'\u00FF', 'y'}, {U'\u00D6', 'O'}, {U'\u00DC', 'U'}, {U'\u00A2', 'c'},
    {U'\u00A3', 'L'}, {U'\u00A5', 'Y'}, {U'\u20A7', 'P'}, {U'\u0192', 'f'},
    {U'\u00E1', 'a'}, {U'\u00ED', 'i'}, {U'\u00F3', 'o'}, {U'\u00FA', 'u'},
    {U'\u00F1', 'n'}, {U'\u00D1', 'N'}, {U'\u00AA', 'a'}, {U'\u00BA', 'o'},
    {U'\u00BF', '?'}, {U'\u2310', '-'}, {U'\u00AC', '-'}, {U'\u00BD', '2'},
    {U'\u00BC', '4'}, {U'\u00A1', '!'}, {U'\u00AB', '<'}, {U'\u00BB', '>'},
    // 176 to 223: shades, box drawing, blocks
    {U'\u2591', '.'}, {U'\u2592', ':'}, {U'\u2593', '#'}, {U'\u2502', '|'},
    {U'\u2524', '+'}, {U'\u2561', '+'}, {U'\u2562', '+'}, {U'\u2556', '+'},
    {U'\u2555', '+'}, {U'\u2563', '+'}, {U'\u2551', '|'}, {U'\u2557', '+'},
    {U'\u255D', '+'}, {U'\u255C', '+'}, {U'\u255B', '+'}, {U'\u2510', '+'},
    {U'\u2514', '+'}, {U'\u2534', '+'}, {U'\u252C', '+'}, {U'\u251C', '+'},
    {U'\u2500', '-'}, {U'\u253C', '+'}, {U'\u255E', '+'}, {U'\u255F', '+'},
    {U'\u255A', '+'}, {U'\u2554', '+'}, {U'\u2569', '+'}, {U'\u2566', '+'},
    {U'\u2560', '+'}, {U'\u2550', '='}, {U'\u256C', '+'}, {U'\u2567', '+'},
    {U'\u2568', '+'}, {U'\u2564', '+'}, {U'\u2565', '+'}, {U'\u2559', '+'},
    {U'\u2558', '+'}, {U'\u2552', '+'}, {U'\u2553', '+'}, {U'\u256B', '+'},
    {U'\u256A', '+'}, {U'\u2518', '+'}, {U'\u250C', '+'}, {U'\u2588', '#'},
    {U'\u2584', '_'}, {U'\u258C', '|'}, {U'\u2590', '|'}, {U'\u2580', '~'},
    // 224 to 254: Greek letters and mathematics
    {U'\u03B1', 'a'}, {U'\u00DF', 'B'}, {U'\u0393', 'G'}, {U'\u03C0', 'p'},
    {U'\u03A3', 'E'}, {U'\u03C3', 's'}, {U'\u00B5', 'u'}, {U'\u03C4', 't'},
    {U'\u03A6', 'O'}, {U'\u0398', 'O'}, {U'\u03A9', 'O'}, {U'\u03B4', 'd'},
    {U'\u221E', '8'}, {U'\u03C6', 'o'}, {U'\u03B5', 'e'}, {U'\u2229', 'n'},
    {U'\u2261', '='}, {U'\u00B1', '+'}, {U'\u2265', '>'}, {U'\u2264', '<'},
    {U'\u2320', '('}, {U'\u2321', ')'}, {U'\u00F7', '/'}, {U'\u2248', '~'},
    {U'\u00B0', 'o'}, {U'\u2219', '.'}, {U'\u00B7', '.'}, {U'\u221A', 'v'},
    {U'\u207F', 'n'}, {U'\u00B2', '2'}, {U'\u25A0', '#'},
    // 255: the no-break space
    {U'\u00A0', ' '},
}};
// clang-format on
static_assert(cp437_table[127].unicode == U'\u2302' && cp437_table[255].unicode == U'\u00A0',
              "one entry per byte, in byte order");

// Which form of the glyphs the terminal can show.
enum class Charset { utf8, ascii };

// The UTF-8 bytes of one code point, at most four, without a string.
struct Utf8Bytes {
    std::array<char, 4> bytes{};
    std::uint8_t size = 0;

    constexpr void add(std::uint32_t value) { bytes[size++] = static_cast<char>(value); }
    constexpr std::string_view view() const { return {bytes.data(), size}; }
};

constexpr Utf8Bytes utf8_bytes(char32_t code_point) {
    Utf8Bytes bytes;
    const std::uint32_t value = code_point;
    if (value < 0x80) {
        bytes.add(value);
    } else if (value < 0x800) {
        bytes.add(0xC0 | (value >> 6));
        bytes.add(0x80 | (value & 0x3F));
    } else if (value < 0x10000) {
        bytes.add(0xE0 | (value >> 12));
        bytes.add(0x80 | ((value >> 6) & 0x3F));
        bytes.add(0x80 | (value & 0x3F));
    } else {
        bytes.add(0xF0 | (value >> 18));
        bytes.add(0x80 | ((value >> 12) & 0x3F));
        bytes.add(0x80 | ((value >> 6) & 0x3F));
        bytes.add(0x80 | (value & 0x3F));
    }
    return bytes;
}

inline std::string utf8_encode(char32_t code_point) {
    return std::string(utf8_bytes(code_point).view());
}

// Every byte's glyph in UTF-8, made while compiling, so that drawing a cell
// encodes nothing.
inline constexpr std::array<Utf8Bytes, 256> cp437_utf8 = [] {
    std::array<Utf8Bytes, 256> glyphs{};
    for (std::size_t byte = 0; byte < glyphs.size(); ++byte) {
        glyphs[byte] = utf8_bytes(cp437_table[byte].unicode);
    }
    return glyphs;
}();

// The text that draws one code-page-437 byte in the given charset.
inline std::string_view glyph_view(std::uint8_t character, Charset charset) {
    return charset == Charset::utf8 ? cp437_utf8[character].view()
                                    : std::string_view(&cp437_table[character].ascii, 1);
}

inline std::string glyph_text(std::uint8_t character, Charset charset) {
    return std::string(glyph_view(character, charset));
}

// The byte whose glyph is `code_point`: an ASCII character (control
// characters included) stands for itself, any other character for the
// byte that draws it. Byte 0 draws a blank but stands for no character,
// so a blank is always 32. nullopt when the PC character set has no form
// for it.
inline std::optional<std::uint8_t> cp437_byte_of(char32_t code_point) {
    if (code_point < 0x80) {
        return static_cast<std::uint8_t>(code_point);
    }
    for (std::size_t byte = 1; byte < cp437_table.size(); ++byte) {
        if (cp437_table[byte].unicode == code_point && (byte < 32 || byte > 126)) {
            return static_cast<std::uint8_t>(byte);
        }
    }
    return std::nullopt;
}

}  // namespace console
