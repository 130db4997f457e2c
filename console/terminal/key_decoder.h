// The key decoder of the terminal: the bytes the terminal sends turned into
// the keys of the PC keyboard. It works on bytes and the time between them alone,
// so every rule is a table test with no waiting: a whole CSI sequence (ESC
// "[", parameter and intermediate bytes, one final byte) or SS3 sequence
// (ESC "O" and its final byte) is one key, the key it stands for or none.
// ESC and a byte that begins no key string are told apart by the reads they
// come in: in one read, the ESC key and that byte's key (a busy program or
// a network session gets an ESC and the next key together); ESC at the end
// of one read and the byte at the start of the next within the escape
// delay, Alt with that key. A lone ESC is the ESC key once the delay has
// passed. A UTF-8 character is one key,
// the code of its byte in the PC character set, or none; when the program
// takes ASCII only, every byte above 127 is no key.
#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/keys.h"
#include "console/typed_characters.h"
#include "console/utf8.h"

namespace console {

// A key the terminal sends as a string of its own, and the PC key it means.
struct KeyString {
    std::string bytes;
    Key key;
};

// The terminal's key strings for the keys the programs know, from a lookup
// of terminfo capabilities ("kf1", "kcuu1", ...) that gives "" for one the
// terminal does not have. Only strings that begin with ESC are kept: single
// bytes (Backspace as 8 or 127) are the same keys on every terminal.
std::vector<KeyString> terminal_key_strings(
    const std::function<std::string(const char* capability)>& lookup);
// The same from the loaded terminfo entry.
std::vector<KeyString> terminfo_key_strings();

class KeyDecoder {
  public:
    // A byte that comes this soon after an ESC belongs with it: the rest of
    // a key sequence, or the key pressed with Alt.
    static constexpr std::chrono::milliseconds escape_delay{25};

    // The terminal's own key strings come before the standard forms, so
    // that they win where the two differ (vt100's F5 is ESC "Ot", which is
    // the keypad's 4 elsewhere).
    explicit KeyDecoder(std::vector<KeyString> terminal_keys = {});

    // The bytes of one read of the terminal, `since_last` after the read
    // before. A sequence left open for the escape delay is ended first.
    void feed(std::string_view bytes, std::chrono::nanoseconds since_last);
    // The terminal has sent nothing for `since_last`: once that is the
    // escape delay, an open sequence ends (a lone ESC becomes the ESC key).
    void quiet_for(std::chrono::nanoseconds since_last);
    // Whether bytes wait for the rest of their sequence or for the delay.
    // The bytes of a UTF-8 character need no wait: nothing else begins
    // the way they do, so the rest is whatever comes next.
    bool sequence_open() const { return m_state == State::escape || m_state == State::sequence; }

    // ASCII only at first: the bytes of a UTF-8 character are then no key.
    void set_typed_characters(TypedCharacters typed);

    // The next decoded key, in the order typed.
    std::optional<Key> next_key();

  private:
    enum class State { ground, escape, sequence, character };
    // Where the open ESC came: in the read being taken, or at the end of
    // an earlier one.
    enum class EscapeRead { this_one, earlier };

    void take(unsigned char byte);
    void take_in_ground(unsigned char byte);
    void take_after_escape(unsigned char byte);
    void take_as_alt(unsigned char byte);
    void take_in_sequence(unsigned char byte);
    void start_character(unsigned char byte);
    void take_in_character(unsigned char byte);
    void end_sequence_on_time();
    void emit(std::optional<Key> key);
    void restart();
    std::optional<Key> key_of(std::string_view bytes) const;
    bool begins_a_key_string(std::string_view bytes) const;

    std::vector<KeyString> m_key_strings;
    State m_state = State::ground;
    EscapeRead m_escape_read = EscapeRead::this_one;
    TypedCharacters m_typed = TypedCharacters::ascii;
    bool m_alt = false;       // an ESC came before the one that opened the sequence,
                              // or before the open character
    std::string m_sequence;   // the bytes of the open sequence, ESC included
    bool m_overlong = false;  // more bytes came than any key string has
    Utf8Character m_character;
    std::deque<Key> m_keys;
};

}  // namespace console
