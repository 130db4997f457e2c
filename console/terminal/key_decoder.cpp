// The key decoder: one table of the key strings that terminals send, the
// single bytes of typed characters, and the PC's codes for Alt and a key.
#include "console/terminal/key_decoder.h"

#include <algorithm>
#include <array>

#include "console/keys.h"

namespace console {

namespace {

using keys::character;
using keys::delete_key;
using keys::down;
using keys::end;
using keys::enter;
using keys::function_key;
using keys::home;
using keys::insert;
using keys::left;
using keys::page_down;
using keys::page_up;
using keys::right;
using keys::up;

struct StandardKeyString {
    std::string_view bytes;
    Key key;
};

// The forms the common terminals send whatever their terminfo entry says:
// the cursor keys in normal and in application mode, the editing keys of
// the vt220 and of xterm, the function keys, and the numeric keypad in
// application mode (its digits as the PC's keypad gives them with Num Lock
// off). Keys with Shift, Ctrl or Alt in a parameter (ESC "[1;5A") are not
// here: the programs know none of them, so they are dropped.
constexpr auto standard_key_strings = std::to_array<StandardKeyString>({
    // cursor keys
    {"\x1b[A", up},
    {"\x1bOA", up},
    {"\x1b[B", down},
    {"\x1bOB", down},
    {"\x1b[C", right},
    {"\x1bOC", right},
    {"\x1b[D", left},
    {"\x1bOD", left},
    // editing keys
    {"\x1b[H", home},
    {"\x1bOH", home},
    {"\x1b[1~", home},
    {"\x1b[7~", home},
    {"\x1b[F", end},
    {"\x1bOF", end},
    {"\x1b[4~", end},
    {"\x1b[8~", end},
    {"\x1b[2~", insert},
    {"\x1b[3~", delete_key},
    {"\x1b[5~", page_up},
    {"\x1b[6~", page_down},
    // function keys: xterm, the vt220, the Linux console
    {"\x1bOP", function_key(1)},
    {"\x1bOQ", function_key(2)},
    {"\x1bOR", function_key(3)},
    {"\x1bOS", function_key(4)},
    {"\x1b[11~", function_key(1)},
    {"\x1b[12~", function_key(2)},
    {"\x1b[13~", function_key(3)},
    {"\x1b[14~", function_key(4)},
    {"\x1b[15~", function_key(5)},
    {"\x1b[17~", function_key(6)},
    {"\x1b[18~", function_key(7)},
    {"\x1b[19~", function_key(8)},
    {"\x1b[20~", function_key(9)},
    {"\x1b[21~", function_key(10)},
    {"\x1b[[A", function_key(1)},
    {"\x1b[[B", function_key(2)},
    {"\x1b[[C", function_key(3)},
    {"\x1b[[D", function_key(4)},
    {"\x1b[[E", function_key(5)},
    // the numeric keypad
    {"\x1bOM", enter},
    {"\x1bOj", character('*')},
    {"\x1bOk", character('+')},
    {"\x1bOm", character('-')},
    {"\x1bOo", character('/')},
    {"\x1bOp", insert},
    {"\x1bOq", end},
    {"\x1bOr", down},
    {"\x1bOs", page_down},
    {"\x1bOt", left},
    {"\x1bOv", right},
    {"\x1bOw", home},
    {"\x1bOx", up},
    {"\x1bOy", page_up},
    {"\x1bOn", delete_key},
});

// F1 to F10; terminfo's "kf11" and up stand for keys the PC has no code for.
constexpr int pc_function_keys = 10;

struct TerminfoCapability {
    const char* name;
    Key key;
};

// Besides the function keys "kf1" to "kf10": the cursor and editing keys,
// the keypad's corners (A1 to C3) standing for the keys printed on them,
// and the keypad's Enter.
constexpr auto terminfo_capabilities = std::to_array<TerminfoCapability>({
    {"kcuu1", up},
    {"kcud1", down},
    {"kcub1", left},
    {"kcuf1", right},
    {"khome", home},
    {"kend", end},
    {"kpp", page_up},
    {"knp", page_down},
    {"kich1", insert},
    {"kdch1", delete_key},
    {"ka1", home},
    {"ka3", page_up},
    {"kc1", end},
    {"kc3", page_down},
    {"kent", enter},
});

// The scan codes of the letter keys "a" to "z", which Alt and a letter
// delivers; Alt and a digit gives 120 for "1" to 129 for "0", Alt and "-"
// 130, Alt and "=" 131. Alt with any other key has no code on the PC.
constexpr std::array<int, 26> alt_letter_scan_codes{30, 48, 46, 32, 18, 33, 34, 35, 23,
                                                    36, 37, 38, 50, 49, 24, 25, 16, 19,
                                                    31, 20, 22, 47, 17, 45, 21, 44};
constexpr int alt_one_scan_code = 120;
constexpr int alt_minus_scan_code = 130;
constexpr int alt_equals_scan_code = 131;

std::optional<Key> alt_key(unsigned char byte) {
    if (byte >= 'A' && byte <= 'Z') {
        byte = static_cast<unsigned char>(byte - 'A' + 'a');
    }
    if (byte >= 'a' && byte <= 'z') {
        return keys::extended(alt_letter_scan_codes[byte - 'a']);
    }
    if (byte >= '1' && byte <= '9') {
        return keys::extended(alt_one_scan_code + (byte - '1'));
    }
    if (byte == '0') {
        return keys::extended(alt_one_scan_code + 9);
    }
    if (byte == '-') {
        return keys::extended(alt_minus_scan_code);
    }
    if (byte == '=') {
        return keys::extended(alt_equals_scan_code);
    }
    return std::nullopt;
}

constexpr unsigned char escape_byte = 0x1b;
constexpr std::size_t longest_kept_sequence = 16;

// The bytes of a sequence after ESC "[" or ESC "O": parameter and
// intermediate bytes, then one final byte.
bool continues_sequence(unsigned char byte) {
    return byte >= 0x20 && byte <= 0x3f;
}
bool ends_sequence(unsigned char byte) {
    return byte >= 0x40 && byte <= 0x7e;
}
bool opens_sequence(unsigned char byte) {
    return byte == '[' || byte == 'O';
}

// A whole CSI or SS3 sequence by its shape, whether or not it is a key.
bool whole_sequence(std::string_view bytes) {
    return bytes.size() >= 3 && opens_sequence(static_cast<unsigned char>(bytes[1])) &&
           ends_sequence(static_cast<unsigned char>(bytes.back()));
}

// Typed characters are themselves, and so are the control characters that
// Ctrl and a letter types, as the PC keyboard delivers them: Ctrl-J is 10,
// not Enter. Backspace comes as 127 from most terminals. Byte 0 is no key,
// and neither is a byte above 127 on its own: it is a part of a UTF-8
// character.
std::optional<Key> byte_key(unsigned char byte) {
    if (byte == 127) {
        return keys::backspace;
    }
    if (byte >= 1 && byte < 127) {
        return character(byte);
    }
    return std::nullopt;
}

}  // namespace

std::vector<KeyString> terminal_key_strings(
    const std::function<std::string(const char* capability)>& lookup) {
    std::vector<KeyString> strings;
    const auto take = [&](const std::string& capability, Key key) {
        std::string bytes = lookup(capability.c_str());
        if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == escape_byte) {
            strings.push_back(KeyString{std::move(bytes), key});
        }
    };
    for (int n = 1; n <= pc_function_keys; ++n) {
        take("kf" + std::to_string(n), function_key(n));
    }
    for (const TerminfoCapability& capability : terminfo_capabilities) {
        take(capability.name, capability.key);
    }
    return strings;
}

KeyDecoder::KeyDecoder(std::vector<KeyString> terminal_keys)
    : m_key_strings(std::move(terminal_keys)) {
    for (const StandardKeyString& standard : standard_key_strings) {
        m_key_strings.push_back(KeyString{std::string(standard.bytes), standard.key});
    }
}

void KeyDecoder::feed(std::string_view bytes, std::chrono::nanoseconds since_last) {
    quiet_for(since_last);
    if (m_state == State::escape) {
        m_escape_read = EscapeRead::earlier;
    }
    for (const char byte : bytes) {
        take(static_cast<unsigned char>(byte));
    }
}

void KeyDecoder::quiet_for(std::chrono::nanoseconds since_last) {
    if (sequence_open() && since_last >= escape_delay) {
        end_sequence_on_time();
    }
}

std::optional<Key> KeyDecoder::next_key() {
    if (m_keys.empty()) {
        return std::nullopt;
    }
    const Key key = m_keys.front();
    m_keys.pop_front();
    return key;
}

void KeyDecoder::take(unsigned char byte) {
    switch (m_state) {
        case State::ground:
            take_in_ground(byte);
            return;
        case State::escape:
            take_after_escape(byte);
            return;
        case State::sequence:
            take_in_sequence(byte);
            return;
        case State::character:
            take_in_character(byte);
            return;
    }
}

void KeyDecoder::take_in_ground(unsigned char byte) {
    if (byte == escape_byte) {
        m_state = State::escape;
        m_escape_read = EscapeRead::this_one;
        m_sequence.assign(1, static_cast<char>(byte));
        return;
    }
    if (byte >= 0x80 && m_typed == TypedCharacters::pc_character_set) {
        start_character(byte);
        return;
    }
    emit(byte_key(byte));
}

// ESC and a byte: the start of a sequence whichever way they come (a
// terminal sends a key's whole string at once). Otherwise, in the ESC's own
// read, the ESC key and then the byte's key, so that an ESC typed right
// before another key, or before another ESC, is not lost with it; in the
// read after the ESC's, within the escape delay, Alt and that key.
void KeyDecoder::take_after_escape(unsigned char byte) {
    const std::string pair = m_sequence + static_cast<char>(byte);
    if (byte != escape_byte && (opens_sequence(byte) || begins_a_key_string(pair))) {
        m_sequence = pair;
        m_state = State::sequence;
        return;
    }
    if (m_alt) {  // Alt and ESC, which has no code; the byte is a key of its own
        restart();
        take(byte);
        return;
    }
    if (const auto key = key_of(pair)) {
        emit(key);
        restart();
        return;
    }
    if (m_escape_read == EscapeRead::this_one) {
        emit(keys::escape);
        restart();
        take(byte);
        return;
    }
    take_as_alt(byte);
}

// The byte came in the read after its ESC's, within the escape delay: Alt
// and that key. A second ESC may still open a sequence, which is then Alt
// and a key that the PC has no code for.
void KeyDecoder::take_as_alt(unsigned char byte) {
    if (byte == escape_byte) {
        m_alt = true;
        m_escape_read = EscapeRead::this_one;
        return;
    }
    // Alt and a character outside ASCII has no code on the PC: the whole
    // character is dropped, not only its first byte.
    if (byte >= 0x80 && m_typed == TypedCharacters::pc_character_set) {
        restart();
        m_alt = true;
        start_character(byte);
        return;
    }
    emit(alt_key(byte));
    restart();
}

// A sequence ends at its final byte, unless it may still become one of the
// key strings (the Linux console's F1 is ESC "[[A", whose "[" is a final
// byte by shape). A byte that can be no part of a sequence ends it
// unfinished and is taken on its own.
void KeyDecoder::take_in_sequence(unsigned char byte) {
    const bool was_whole = whole_sequence(m_sequence);
    if (!m_overlong) {
        const std::string longer = m_sequence + static_cast<char>(byte);
        if (begins_a_key_string(longer)) {
            m_sequence = longer;
            return;
        }
        if (const auto key = key_of(longer)) {
            emit(m_alt ? std::nullopt : key);
            restart();
            return;
        }
    }
    if (was_whole) {
        restart();
        take(byte);
        return;
    }
    if (ends_sequence(byte)) {
        restart();
        return;
    }
    if (continues_sequence(byte)) {
        m_overlong = m_overlong || m_sequence.size() >= longest_kept_sequence;
        if (!m_overlong) {
            m_sequence.push_back(static_cast<char>(byte));
        }
        return;
    }
    if (m_sequence.size() == 2 && !m_alt) {  // ESC "[" or ESC "O" alone: Alt and that key
        emit(alt_key(static_cast<unsigned char>(m_sequence[1])));
    }
    restart();
    take(byte);
}

// The first byte of a UTF-8 character; a byte that starts none is dropped.
void KeyDecoder::start_character(unsigned char byte) {
    if (m_character.start(byte) == Utf8Character::Step::open) {
        m_state = State::character;
    } else {
        restart();
    }
}

// A whole character is the key of its byte in the PC character set, or no
// key when the set has no form for it or an ESC came before it. A broken
// character is dropped; a byte that cuts one short is taken afresh, so an
// ESC or a letter right after a lost byte is not lost too.
void KeyDecoder::take_in_character(unsigned char byte) {
    const Utf8Character::Step step = m_character.take(byte);
    if (step == Utf8Character::Step::open) {
        return;
    }
    const bool after_escape = m_alt;
    restart();
    if (step == Utf8Character::Step::whole && !after_escape) {
        emit(typed_character_key(m_character.code_point()));
    } else if (step == Utf8Character::Step::cut_short) {
        take(byte);
    }
}

// The escape delay has passed with the sequence still open: a lone ESC is
// the ESC key, ESC and "O" is Alt and "O", anything longer is dropped.
void KeyDecoder::end_sequence_on_time() {
    if (!m_alt) {
        if (m_state == State::escape) {
            emit(keys::escape);
        } else if (!m_overlong && key_of(m_sequence)) {
            emit(key_of(m_sequence));
        } else if (m_sequence.size() == 2) {
            emit(alt_key(static_cast<unsigned char>(m_sequence[1])));
        }
    }
    restart();
}

// A character left open when the program stops taking them is dropped.
void KeyDecoder::set_typed_characters(TypedCharacters typed) {
    m_typed = typed;
    if (typed == TypedCharacters::ascii && m_state == State::character) {
        restart();
    }
}

void KeyDecoder::emit(std::optional<Key> key) {
    if (key) {
        m_keys.push_back(*key);
    }
}

void KeyDecoder::restart() {
    m_state = State::ground;
    m_alt = false;
    m_sequence.clear();
    m_overlong = false;
}

// The first key string that is exactly these bytes: the terminal's own
// before the standard forms.
std::optional<Key> KeyDecoder::key_of(std::string_view bytes) const {
    const auto found =
        std::find_if(m_key_strings.begin(), m_key_strings.end(),
                     [bytes](const KeyString& known) { return known.bytes == bytes; });
    if (found == m_key_strings.end()) {
        return std::nullopt;
    }
    return found->key;
}

bool KeyDecoder::begins_a_key_string(std::string_view bytes) const {
    return std::any_of(m_key_strings.begin(), m_key_strings.end(), [bytes](const KeyString& known) {
        return known.bytes.size() > bytes.size() && known.bytes.starts_with(bytes);
    });
}

}  // namespace console
