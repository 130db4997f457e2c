// Fuzzes the key decoder over arbitrary bytes, taking ASCII only and taking
// the characters of the PC character set: every key is a key of the PC
// keyboard (a code of 128 or more, the game's function-key codes, only
// from a UTF-8 character, and never when ASCII only is taken), every ESC of
// a read that no "[" or "O" follows is an ESC key, reads split anywhere
// within the escape delay but right after an ESC give the same keys (an
// ESC that ends a read is Alt with the next read's first byte), nothing
// stays open once the terminal has been quiet for the delay, a whole
// sequence after the bytes is at most one key (never a key from its
// middle), and a whole UTF-8 character after them is exactly its own key
// or none.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/cp437.h"
#include "console/terminal/key_decoder.h"
#include "fuzz_input.h"

namespace {

using console::KeyDecoder;
using console::TypedCharacters;
using namespace std::chrono_literals;

std::vector<console::Key> keys_of(KeyDecoder& decoder) {
    std::vector<console::Key> keys;
    while (auto key = decoder.next_key()) {
        keys.push_back(*key);
    }
    return keys;
}

KeyDecoder decoder_taking(TypedCharacters typed) {
    KeyDecoder decoder;
    decoder.set_typed_characters(typed);
    return decoder;
}

bool pc_key(console::Key key, TypedCharacters typed) {
    if (key.is_extended()) {
        return key.scan != 0;
    }
    return key.code <= 126 || typed == TypedCharacters::pc_character_set;
}

// The bytes that can start a UTF-8 character of more than one byte.
std::size_t lead_bytes(std::string_view bytes) {
    std::size_t count = 0;
    for (const char byte : bytes) {
        count += static_cast<unsigned char>(byte) >= 0xC2 ? 1 : 0;
    }
    return count;
}

std::size_t high_keys(const std::vector<console::Key>& keys) {
    std::size_t count = 0;
    for (const console::Key key : keys) {
        count += key.code >= 128 ? 1 : 0;
    }
    return count;
}

constexpr char escape_byte = '\x1b';

enum class Cuts { anywhere, never_after_escape };

// The bytes in reads of `step` bytes, each right behind the one before; a
// read that would end in an ESC takes the next byte too when so told.
std::vector<console::Key> decoded(std::string_view bytes, std::size_t step, TypedCharacters typed,
                                  Cuts cuts = Cuts::never_after_escape) {
    KeyDecoder decoder = decoder_taking(typed);
    for (std::size_t at = 0; at < bytes.size();) {
        std::size_t length = std::min(step, bytes.size() - at);
        while (cuts == Cuts::never_after_escape && at + length < bytes.size() &&
               bytes[at + length - 1] == escape_byte) {
            ++length;
        }
        decoder.feed(bytes.substr(at, length), KeyDecoder::escape_delay - 1ms);
        at += length;
    }
    decoder.quiet_for(KeyDecoder::escape_delay);
    fuzz::require(!decoder.sequence_open(), "a sequence still open after the delay");
    return keys_of(decoder);
}

// The ESCs that begin no key sequence: those that neither "[" nor "O"
// follows.
std::size_t lone_escapes(std::string_view bytes) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        const bool opens = at + 1 < bytes.size() && (bytes[at + 1] == '[' || bytes[at + 1] == 'O');
        count += bytes[at] == escape_byte && !opens ? 1 : 0;
    }
    return count;
}

std::size_t escape_keys(const std::vector<console::Key>& keys) {
    return static_cast<std::size_t>(std::count(keys.begin(), keys.end(), console::keys::escape));
}

void require_pc_keys(const std::vector<console::Key>& keys, TypedCharacters typed) {
    for (const console::Key key : keys) {
        fuzz::require(pc_key(key, typed), "a key that the PC keyboard does not give");
    }
}

// A CSI or SS3 sequence made of the input's bytes: parameter bytes, then a
// final byte.
std::string whole_sequence(std::string_view bytes) {
    std::string sequence = bytes.size() % 2 == 0 ? "\x1b[" : "\x1bO";
    for (std::size_t at = 0; at + 1 < bytes.size() && at < 8; ++at) {
        sequence.push_back(static_cast<char>(0x30 + static_cast<unsigned char>(bytes[at]) % 16));
    }
    const auto last = bytes.empty() ? 0 : static_cast<unsigned char>(bytes.back());
    sequence.push_back(static_cast<char>(0x40 + last % 63));
    return sequence;
}

void check_keys_and_reads(std::string_view bytes, std::size_t step, TypedCharacters typed) {
    const std::vector<console::Key> at_once = decoded(bytes, bytes.size() + 1, typed);
    fuzz::require(at_once.size() <= bytes.size(), "more keys than bytes");
    require_pc_keys(at_once, typed);
    fuzz::require(high_keys(at_once) <= lead_bytes(bytes),
                  "a code above 127 from no UTF-8 character");
    fuzz::require(escape_keys(at_once) == lone_escapes(bytes),
                  "an ESC of the read that is not its own key");
    fuzz::require(decoded(bytes, 1, typed) == at_once, "other keys when read a byte at a time");
    fuzz::require(decoded(bytes, step, typed) == at_once, "other keys when read in pieces");
    const std::vector<console::Key> byte_by_byte = decoded(bytes, 1, typed, Cuts::anywhere);
    fuzz::require(byte_by_byte.size() <= bytes.size(), "more keys than bytes, a byte to a read");
    require_pc_keys(byte_by_byte, typed);
}

// What follows the bytes after a quiet moment: a whole sequence, then a
// character the PC character set lacks (the euro sign), then one it has.
void check_what_follows(std::string_view bytes, TypedCharacters typed) {
    KeyDecoder decoder = decoder_taking(typed);
    decoder.feed(bytes, 1s);
    decoder.quiet_for(KeyDecoder::escape_delay);
    keys_of(decoder);
    decoder.feed(whole_sequence(bytes), KeyDecoder::escape_delay);
    decoder.quiet_for(KeyDecoder::escape_delay);
    fuzz::require(keys_of(decoder).size() <= 1, "a key from the middle of a sequence");

    decoder = decoder_taking(typed);
    decoder.feed(bytes, 1s);
    decoder.quiet_for(KeyDecoder::escape_delay);
    keys_of(decoder);
    const auto byte = static_cast<std::uint8_t>(128 + (bytes.empty() ? 0 : bytes.back() & 0x7F));
    decoder.feed("\xe2\x82\xac" + console::utf8_encode(console::cp437_table[byte].unicode), 1s);
    const std::vector<console::Key> keys = keys_of(decoder);
    if (typed == TypedCharacters::pc_character_set) {
        fuzz::require(keys == std::vector{console::keys::character(byte)},
                      "a whole character after the bytes is not its own key alone");
    } else {
        fuzz::require(keys.empty(), "a key from a character outside ASCII");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t step = size == 0 ? 1 : data[0] % 7 + 1;
    for (const TypedCharacters typed :
         {TypedCharacters::ascii, TypedCharacters::pc_character_set}) {
        check_keys_and_reads(bytes, step, typed);
        check_what_follows(bytes, typed);
    }
    return 0;
}
