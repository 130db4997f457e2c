// Colours of the PC text screen: a foreground of 0 to 15 (plus 16 for
// blinking) on a background of 0 to 7.
#pragma once

#include <cstdint>

namespace console {

struct Colour {
    std::uint8_t foreground = 7;
    std::uint8_t background = 0;

    bool blinking() const { return foreground >= 16; }
    bool operator==(const Colour&) const = default;
};

inline constexpr std::uint8_t blink_offset = 16;
inline constexpr std::uint8_t intensity_offset = 8;

// The colour pairs both programs use.
inline constexpr Colour normal_colours{7, 0};
inline constexpr Colour bright_colours{15, 0};
inline constexpr Colour reverse_colours{0, 7};
inline constexpr Colour blinking_reverse_colours{16, 7};
inline constexpr Colour blinking_bright_colours{31, 0};

}  // namespace console
