// Checking, cutting and converting paths.
#include "console/files/file_path.h"

#include <climits>
#include <cstdint>
#include <optional>

#include "console/cp437.h"
#include "console/utf8.h"

namespace console {

namespace {

constexpr std::string_view ellipsis = "...";

// The head keeps a third of the room and the tail the rest: the head
// tells where the path starts (a home, a mount), the tail which folder and
// file it names, and that matters most. `cut_after(n)` is the first place
// at or before n where the text may be cut, `cut_before(n)` the first at
// or after it.
template <typename CutAfter, typename CutBefore>
std::string middle_cut(const std::string& text, std::size_t limit, CutAfter cut_after,
                       CutBefore cut_before) {
    if (text.size() <= limit) {
        return text;
    }
    if (limit <= ellipsis.size()) {
        return std::string(ellipsis.substr(0, limit));
    }
    const std::size_t room = limit - ellipsis.size();
    const std::size_t head = cut_after(room / 3);
    const std::size_t tail = cut_before(text.size() - (room - room / 3));
    return text.substr(0, head) + std::string(ellipsis) + text.substr(tail);
}

// The PC byte of each character; "?" for what the PC set lacks. Control
// characters have glyphs on the PC screen, but in a path they are no
// picture, so they are "?" too.
char pc_character(Utf8Character::Step step, char32_t code_point) {
    if (step != Utf8Character::Step::whole || code_point < 0x20 || code_point == 0x7F) {
        return '?';
    }
    const std::optional<std::uint8_t> byte = cp437_byte_of(code_point);
    return byte ? static_cast<char>(*byte) : '?';
}

std::string pc_characters(std::string_view path) {
    std::string text;
    Utf8Character character;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const int byte = static_cast<unsigned char>(path[i]);
        Utf8Character::Step step =
            character.is_open() ? character.take(byte) : character.start(byte);
        if (step == Utf8Character::Step::cut_short) {
            text += '?';
            step = character.start(byte);
        }
        if (step != Utf8Character::Step::open) {
            text += pc_character(step, character.code_point());
        }
    }
    if (character.is_open()) {
        text += '?';
    }
    return text;
}

}  // namespace

bool path_too_long(const std::filesystem::path& path) {
    if (path.native().size() >= PATH_MAX) {
        return true;
    }
    for (const std::filesystem::path& name : path) {
        if (name.native().size() > NAME_MAX) {
            return true;
        }
    }
    return false;
}

std::string shortened_path(std::string_view path, std::size_t limit) {
    const std::string text(path);
    const auto continues_at = [&text](std::size_t place) {
        return place < text.size() && utf8_continuation(static_cast<unsigned char>(text[place]));
    };
    return middle_cut(
        text, limit,
        [&](std::size_t place) {
            while (place > 0 && continues_at(place)) {
                --place;
            }
            return place;
        },
        [&](std::size_t place) {
            while (continues_at(place)) {
                ++place;
            }
            return place;
        });
}

std::string pc_path_text(std::string_view path, std::size_t limit) {
    const auto any_place = [](std::size_t place) { return place; };
    return middle_cut(pc_characters(path), limit, any_place, any_place);
}

}  // namespace console
