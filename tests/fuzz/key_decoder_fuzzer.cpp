// Fuzzes the key decoder over arbitrary bytes: every key is a key of the PC
// keyboard (never a code of 128 or more, which are the game's function-key
// codes), reads split anywhere within the escape delay give the same keys,
// nothing stays open once the terminal has been quiet for the delay, and a
// whole sequence after the bytes is at most one key: never a key from its
// middle.
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/terminal/key_decoder.h"
#include "fuzz_input.h"

namespace {

using console::KeyDecoder;
using namespace std::chrono_literals;

std::vector<console::Key> keys_of(KeyDecoder& decoder) {
    std::vector<console::Key> keys;
    while (auto key = decoder.next_key()) {
        keys.push_back(*key);
    }
    return keys;
}

bool pc_key(console::Key key) {
    return key.is_extended() ? key.scan != 0 : key.code <= 126;
}

// The bytes in reads of `step` bytes, each right behind the one before.
std::vector<console::Key> decoded(std::string_view bytes, std::size_t step) {
    KeyDecoder decoder;
    for (std::size_t at = 0; at < bytes.size(); at += step) {
        decoder.feed(bytes.substr(at, step), KeyDecoder::escape_delay - 1ms);
    }
    decoder.quiet_for(KeyDecoder::escape_delay);
    fuzz::require(!decoder.sequence_open(), "a sequence still open after the delay");
    return keys_of(decoder);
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<console::Key> at_once = decoded(bytes, bytes.size() + 1);
    fuzz::require(at_once.size() <= bytes.size(), "more keys than bytes");
    for (const console::Key key : at_once) {
        fuzz::require(pc_key(key), "a key that the PC keyboard does not give");
    }
    const std::size_t step = size == 0 ? 1 : data[0] % 7 + 1;
    fuzz::require(decoded(bytes, 1) == at_once, "other keys when read a byte at a time");
    fuzz::require(decoded(bytes, step) == at_once, "other keys when read in pieces");

    KeyDecoder decoder;
    decoder.feed(bytes, 1s);
    decoder.quiet_for(KeyDecoder::escape_delay);
    keys_of(decoder);
    decoder.feed(whole_sequence(bytes), KeyDecoder::escape_delay);
    decoder.quiet_for(KeyDecoder::escape_delay);
    fuzz::require(keys_of(decoder).size() <= 1, "a key from the middle of a sequence");
    return 0;
}
