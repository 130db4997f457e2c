// UTF-8 read one byte at a time: the rules of its sequences, shared by the
// reading of text files and by the key decoder of the terminal. Only the
// shortest form of a code point is UTF-8: an overlong form, a surrogate
// and anything past U+10FFFF are broken sequences.
#pragma once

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

}  // namespace console
