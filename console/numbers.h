// Numbers as the programs show and convert them. Every value is a
// single-precision real; whole values (levels, counts, scores) live in them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace console {

// The printed-number form on the screen: a blank or "-", the digits
// (7 significant, trailing zeros dropped, exponent form when needed), a blank.
// 250 -> " 250 ", -3 -> "-3 ", 0.5 -> " .5 ", 12345678 -> " 1.234568E+07 ".
std::string printed_number(float value);

// The same form in a record of a file: no leading or trailing blank.
std::string record_number(float value);

// The formatted-number field "###.##": 6 characters, right-aligned, two
// decimals; "%" and all the places needed when it does not fit.
std::string decimal_field(float value);

// The formatted-number field "#####,": a whole number in 6 characters with
// "," between groups of three digits; "%" and all the places when too long.
std::string whole_field(float value);

// Rounding to a whole number: nearest, halves away from zero; an error stop
// "Overflow" outside -32768 to 32767.
std::int16_t round_to_whole(float value);

// The largest whole number not above the value.
float whole_part(float value);

// Value of a text: leading blanks skipped, then sign, digits, point and
// exponent as far as they go; no digits give 0.
float value_of_text(std::string_view text);

// The random numbers: uniform from 0 up to but not including 1, from a
// generator seeded with a whole number.
class Random {
  public:
    explicit Random(std::int32_t seed = 0) { reseed(seed); }
    void reseed(std::int32_t seed);
    float next();

  private:
    std::uint32_t m_state = 0;
};

}  // namespace console
