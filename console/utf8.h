// UTF-8 read one byte at a time: the rules of its sequences, the one
// decoder of the programs, shared by the reading of text files, the key
// decoder of the terminal, the echo of the command line and the report of
// progress. Only the shortest form of a code point is UTF-8: an overlong
// form, a surrogate and anything past U+10FFFF are broken sequences.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace console {

inline bool utf8_continuation(int byte) {
    return (byte & 0xC0) == 0x80;
}

// One character, its bytes taken one after the other.
class Utf8Character {
  public:
    enum class Step {
        whole,      // the character is complete: code_point() holds it
        open,       // more bytes belong to it
        broken,     // the bytes so far are no character
        cut_short,  // this byte is no part of the open character, which is
                    // dropped; the byte belongs to what follows
    };

    // The first byte: a byte below 128 is a whole character; a byte that
    // starts no sequence (a continuation byte, 0xC0, 0xC1, 0xF5 to 0xFF)
    // is broken.
    Step start(int byte) {
        m_left = 0;
        m_value = static_cast<char32_t>(byte);
        if (byte < 0x80) {
            return Step::whole;
        }
        if (byte >= 0xC2 && byte <= 0xDF) {
            return begin(1, byte & 0x1F, 0x80);
        }
        if (byte >= 0xE0 && byte <= 0xEF) {
            return begin(2, byte & 0x0F, 0x800);
        }
        if (byte >= 0xF0 && byte <= 0xF4) {
            return begin(3, byte & 0x07, 0x10000);
        }
        return Step::broken;
    }

    // A byte after the first, while the character is open.
    Step take(int byte) {
        if (!utf8_continuation(byte)) {
            m_left = 0;
            return Step::cut_short;
        }
        m_value = (m_value << 6) | static_cast<char32_t>(byte & 0x3F);
        if (--m_left > 0) {
            return Step::open;
        }
        return valid() ? Step::whole : Step::broken;
    }

    bool is_open() const { return m_left > 0; }
    char32_t code_point() const { return m_value; }

  private:
    Step begin(int left, int value, char32_t minimum) {
        m_left = left;
        m_value = static_cast<char32_t>(value);
        m_minimum = minimum;
        return Step::open;
    }
    bool valid() const {
        return m_value >= m_minimum && m_value <= 0x10FFFF &&
               (m_value < 0xD800 || m_value > 0xDFFF);
    }

    int m_left = 0;
    char32_t m_value = 0;
    char32_t m_minimum = 0;
};

struct Utf8Decoded {
    char32_t code_point = 0;
    std::size_t length = 0;  // in bytes
};

// The character that `text` starts with; nothing when its first byte
// starts no whole character (a stray or broken byte, an overlong form, a
// surrogate, a code point past U+10FFFF, a sequence cut short). That byte
// is then bad on its own, and the next one starts afresh.
inline std::optional<Utf8Decoded> first_utf8_character(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    Utf8Character character;
    Utf8Character::Step step = character.start(static_cast<unsigned char>(text[0]));
    std::size_t length = 1;
    while (step == Utf8Character::Step::open && length < text.size()) {
        step = character.take(static_cast<unsigned char>(text[length++]));
    }
    if (step != Utf8Character::Step::whole) {
        return std::nullopt;
    }
    return Utf8Decoded{character.code_point(), length};
}

// The C0 controls, DEL and the C1 controls (U+0080 to U+009F): some
// terminals act on a C1 control as on the ESC sequence it stands for.
constexpr bool is_control(char32_t code_point) {
    return code_point < 0x20 || (code_point >= 0x7F && code_point < 0xA0);
}

}  // namespace console
