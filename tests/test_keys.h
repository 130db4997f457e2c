// Keys as the tests write them: 'a'_key is the key of a character,
// keys_of("ab") the keys that type a text, and a key prints as its code or
// its code pair when an expectation fails.
#pragma once

#include <ostream>
#include <string_view>
#include <vector>

#include "console/keys.h"

namespace console {

inline void PrintTo(const Key& key, std::ostream* out) {
    if (key.is_extended()) {
        *out << "key 0 " << static_cast<int>(key.scan);
    } else {
        *out << "key " << static_cast<int>(key.code);
    }
}

namespace test_keys {

constexpr Key operator""_key(char character) {
    return keys::character(static_cast<unsigned char>(character));
}

using Keys = std::vector<Key>;

// The keys that type `text`, one per character.
inline Keys keys_of(std::string_view text) {
    Keys keys;
    for (const char character : text) {
        keys.push_back(keys::character(static_cast<unsigned char>(character)));
    }
    return keys;
}

}  // namespace test_keys
}  // namespace console
