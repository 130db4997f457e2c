// The escape-sequence reader of the terminal model, after the state machine
// of the VT500 family: ground, escape, control sequence, control string.
#include "bench/escape_parser.h"

namespace bench {

namespace {

constexpr unsigned char esc = 0x1B;
constexpr unsigned char bel = 0x07;

// The range runs from '@' to '~'. Digits, ';' and ':' all lie below 0x40, so no parameter byte can
// pass for the end of a sequence.
bool is_final(unsigned char byte) {
    return byte >= 0x40 && byte <= 0x7E;
}

}  // namespace

// The state, the parameters and a half-read character live in members, so a sequence or a UTF-8
// character may be split between two calls at any byte.
void EscapeParser::feed(std::string_view bytes) {
    for (const char c : bytes) {
        // Where char is signed, a byte such as 0xE2 would be negative and miss the range tests;
        // the cast makes it 226.
        const auto byte = static_cast<unsigned char>(c);
        switch (m_state) {
            case State::ground:
                ground(byte);
                break;
            case State::escape:
                escape(byte);
                break;
            case State::escape_intermediate:
                // The character set named after ESC ( and its kin.
                m_state = byte >= 0x20 && byte <= 0x2F ? State::escape_intermediate : State::ground;
                break;
            case State::csi:
                csi(byte);
                break;
            case State::string:
            case State::string_escape:
                string_byte(byte);
                break;
        }
    }
}

void EscapeParser::ground(unsigned char byte) {
    if (m_continuations > 0 && (byte & 0xC0) == 0x80) {
        utf8_byte(byte);
    } else if (byte >= 0x80) {
        utf8_byte(byte);
    } else if (byte < 0x20 || byte == 0x7F) {
        // An ASCII or control byte in the middle of a UTF-8 character abandons that character, so
        // continuation bytes that follow count as stray.
        m_continuations = 0;
        control(byte);
    } else {
        m_continuations = 0;
        m_model.print(byte);
    }
}

// Joins a character six bits at a time and prints it when no byte is outstanding. E2 82 AC: the
// lead leaves m_code 0x2 with two bytes to come, 82 makes it 0x82, and AC makes it 0x20AC, the
// euro sign.
void EscapeParser::utf8_byte(unsigned char byte) {
    if ((byte & 0xC0) == 0x80) {
        if (m_continuations == 0) {
            return;  // a stray continuation byte
        }
        m_code = (m_code << 6) | (byte & 0x3F);
        if (--m_continuations == 0) {
            m_model.print(m_code);
        }
        return;
    }
    // The lead byte's high bits tell how many bytes follow. The mask narrows with that number:
    // 0x1F for one, 0x0F for two, 0x07 for three. A new lead byte simply overwrites an unfinished
    // character.
    const int length = (byte & 0xE0) == 0xC0 ? 1 : (byte & 0xF0) == 0xE0 ? 2 : 3;
    m_continuations = length;
    m_code = byte & (0x3F >> length);
}

void EscapeParser::control(unsigned char byte) {
    switch (byte) {
        case '\r':
            m_model.carriage_return();
            break;
        case '\n':
        case 0x0B:
        case 0x0C:
            m_model.line_feed();
            break;
        case '\b':
            m_model.backspace();
            break;
        case '\t':
            m_model.tab();
            break;
        case esc:
            m_state = State::escape;
            break;
        default:
            break;  // bell, shift in and out
    }
}

void EscapeParser::escape(unsigned char byte) {
    // Ground is the default outcome, set before the switch: sequences of two bytes act and are
    // done, unknown ones are swallowed, and only the cases that open something longer choose
    // another state.
    m_state = State::ground;
    switch (byte) {
        case '[':
            m_state = State::csi;
            // Nothing clears these when a sequence ends or is broken off, so each new one must
            // start by dropping what the last one left.
            m_private.clear();
            m_parameters.clear();
            m_in_number = false;
            return;
        case ']':
        case 'P':
        case '_':
        case '^':
            // All four openers share one state because their text is skipped, not kept; only its
            // end matters.
            m_state = State::string;
            return;
        case '(':
        case ')':
        case '*':
        case '+':
        case '#':
        case ' ':
            m_state = State::escape_intermediate;
            return;
        case '7':
            m_model.save_cursor();
            return;
        case '8':
            m_model.restore_cursor();
            return;
        case 'D':
            m_model.line_feed();
            return;
        case 'E':
            m_model.carriage_return();
            m_model.line_feed();
            return;
        case 'M':
            m_model.reverse_index();
            return;
        case 'c':
            m_model.reset();
            return;
        default:
            return;  // keypad modes and the like
    }
}

// Collects parameters until a final byte. "12;5H" builds 1, then 12, closes it at ';', then adds
// 5, so 'H' moves to row 12, column 5.
void EscapeParser::csi(unsigned char byte) {
    if (byte >= '0' && byte <= '9') {
        if (!m_in_number) {
            m_parameters.push_back(0);
            m_in_number = true;
        }
        m_parameters.back() = m_parameters.back() * 10 + (byte - '0');
    } else if (byte == ';' || byte == ':') {
        if (!m_in_number) {
            // An empty place is held by -1 so that later parameters keep their index: ";5H" gives
            // -1 and 5. An empty last place, as in "5;H", adds nothing, and parameter() finds the
            // index past the end.
            m_parameters.push_back(-1);
        }
        m_in_number = false;
    } else if (is_final(byte)) {
        m_state = State::ground;
        csi_final(static_cast<char>(byte));
    } else if (byte == esc) {
        // ESC breaks off the unfinished sequence without carrying it out and begins another.
        m_state = State::escape;
    } else if (byte >= 0x20) {
        // Whatever lands here makes csi_final() ignore the whole sequence, so "?25h" changes
        // nothing in the model.
        m_private += static_cast<char>(byte);
    }
}

// A control string (title, device control) ends at BEL or ESC \.
void EscapeParser::string_byte(unsigned char byte) {
    if (m_state == State::string_escape) {
        // Any byte but a backslash after ESC belongs to the string, which goes on.
        m_state = byte == '\\' ? State::ground : State::string;
        return;
    }
    if (byte == bel) {
        m_state = State::ground;
    } else if (byte == esc) {
        m_state = State::string_escape;
    }
}

// A parameter that is absent, empty or 0 yields the fallback, so "A", "0A" and "1A" all move up
// one row.
int EscapeParser::parameter(std::size_t index, int otherwise) const {
    if (index >= m_parameters.size() || m_parameters[index] <= 0) {
        return otherwise;
    }
    return m_parameters[index];
}

void EscapeParser::csi_final(char final_byte) {
    if (!m_private.empty()) {
        return;  // private modes, device attributes, cursor style
    }
    const int first = parameter(0, 1);
    switch (final_byte) {
        case 'H':
        case 'f':
            m_model.move_to(first, parameter(1, 1));
            break;
        case 'A':
            m_model.move_by(-first, 0);
            break;
        case 'B':
        case 'e':
            m_model.move_by(first, 0);
            break;
        case 'C':
        case 'a':
            m_model.move_by(0, first);
            break;
        case 'D':
            m_model.move_by(0, -first);
            break;
        case 'E':
            // The target row is worked out from the cursor's present row, and column 1 makes this
            // a move to the start of a line.
            m_model.move_to(m_model.cursor_row() + first, 1);
            break;
        case 'F':
            m_model.move_to(m_model.cursor_row() - first, 1);
            break;
        case 'G':
        case '`':
            m_model.move_to(m_model.cursor_row(), first);
            break;
        case 'd':
            m_model.move_to(first, m_model.cursor_column());
            break;
        case 'r':
            // The fallback here is 0, not 1, so that a margin left out reaches the model as 0 and
            // not as row 1.
            m_model.set_scroll_region(parameter(0, 0), parameter(1, 0));
            break;
        case 's':
            m_model.save_cursor();
            break;
        case 'u':
            m_model.restore_cursor();
            break;
        default:
            csi_erase_or_edit(final_byte, first);
            break;
    }
}

void EscapeParser::csi_erase_or_edit(char final_byte, int first) {
    // `first` cannot serve as the erase mode, since it turns 0 into 1: "K" and "0K" must give mode
    // 0, and "1K" mode 1. Hence the parameter is read directly, with only an absent or empty one
    // replaced.
    const int mode = m_parameters.empty() || m_parameters[0] < 0 ? 0 : m_parameters[0];
    switch (final_byte) {
        case 'J':
            if (mode <= 2) {  // 3 erases only the scrollback
                m_model.erase_in_display(mode);
            }
            break;
        case 'K':
            m_model.erase_in_line(mode);
            break;
        case 'X':
            m_model.erase_characters(first);
            break;
        case 'P':
            m_model.delete_characters(first);
            break;
        case '@':
            m_model.insert_characters(first);
            break;
        case 'L':
            m_model.insert_lines(first);
            break;
        case 'M':
            m_model.delete_lines(first);
            break;
        case 'S':
            m_model.scroll_up(first);
            break;
        case 'T':
            m_model.scroll_down(first);
            break;
        case 'b':
            m_model.repeat_last(first);
            break;
        default:
            break;  // renditions ('m'), modes ('h', 'l'), reports
    }
}

}  // namespace bench
