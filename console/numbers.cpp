// Numbers as the programs show and convert them: the printed-number form, the
// formatted-number fields, rounding, the value of a text and the random
// numbers. Every form starts from the exact decimal value of the real, so
// what is shown is what single precision holds, rounded once as the user
// would round it by hand.
#include "console/numbers.h"

#include <bit>
#include <charconv>
#include <cmath>

#include "console/error_stop.h"

namespace console {

namespace {

inline constexpr std::size_t significant_digits = 7;

// A number as decimal digits: its magnitude is `digits` (no leading zeros,
// "0" for zero) times 10 to the power `exponent`.
struct Decimal {
    bool negative = false;
    std::string digits = "0";
    int exponent = 0;
};

[[noreturn]] void overflow() {
    throw ErrorStop("Overflow");
}

// Multiplies a digit string by a small factor, in place.
void multiply(std::string& digits, unsigned factor) {
    unsigned carry = 0;
    for (auto place = digits.rbegin(); place != digits.rend(); ++place) {
        const unsigned product = static_cast<unsigned>(*place - '0') * factor + carry;
        *place = static_cast<char>('0' + product % 10);
        carry = product / 10;
    }
    for (; carry != 0; carry /= 10) {
        digits.insert(digits.begin(), static_cast<char>('0' + carry % 10));
    }
}

// Adds one to a digit string, in place.
void increment(std::string& digits) {
    for (auto place = digits.rbegin(); place != digits.rend(); ++place) {
        if (*place != '9') {
            ++*place;
            return;
        }
        *place = '0';
    }
    digits.insert(digits.begin(), '1');
}

// The exact value of a finite real: a float is a whole mantissa times a
// power of two, and m * 2^-k = m * 5^k * 10^-k.
Decimal exact_decimal(float value) {
    if (!std::isfinite(value)) {
        overflow();
    }
    const auto bits = std::bit_cast<std::uint32_t>(value);
    const auto biased = static_cast<int>((bits >> 23) & 0xFFu);
    std::uint32_t mantissa = bits & 0x7FFFFFu;
    int power_of_two = -149;
    if (biased != 0) {
        mantissa |= 0x800000u;
        power_of_two = biased - 150;
    }
    Decimal decimal{(bits >> 31) != 0, std::to_string(mantissa), 0};
    for (; power_of_two > 0; --power_of_two) {
        multiply(decimal.digits, 2);
    }
    for (; power_of_two < 0; ++power_of_two) {
        multiply(decimal.digits, 5);
        --decimal.exponent;
    }
    return decimal;
}

void drop_trailing_zeros(Decimal& decimal) {
    while (decimal.digits.size() > 1 && decimal.digits.back() == '0') {
        decimal.digits.pop_back();
        ++decimal.exponent;
    }
    if (decimal.digits == "0") {
        decimal = Decimal{};
    }
}

// Rounds half up (away from zero) so that the last digit stands for
// 10 to the power `lowest`.
Decimal rounded_at(Decimal decimal, int lowest) {
    if (decimal.exponent >= lowest) {
        return decimal;
    }
    const auto dropped = static_cast<std::size_t>(lowest - decimal.exponent);
    if (dropped > decimal.digits.size()) {
        return Decimal{};
    }
    const bool half_or_more = decimal.digits[decimal.digits.size() - dropped] >= '5';
    decimal.digits.resize(decimal.digits.size() - dropped);
    decimal.exponent = lowest;
    if (decimal.digits.empty()) {
        decimal.digits = "0";
    }
    if (half_or_more) {
        increment(decimal.digits);
    }
    drop_trailing_zeros(decimal);
    return decimal;
}

// The value rounded half up to 7 significant digits, trailing zeros dropped.
Decimal seven_digit_decimal(float value) {
    Decimal decimal = exact_decimal(value);
    const auto length = static_cast<int>(decimal.digits.size());
    constexpr auto kept = static_cast<int>(significant_digits);
    decimal = rounded_at(decimal, decimal.exponent + std::max(length - kept, 0));
    drop_trailing_zeros(decimal);
    return decimal;
}

std::string plain_form(const Decimal& decimal) {
    const auto length = static_cast<int>(decimal.digits.size());
    if (decimal.exponent >= 0) {
        return decimal.digits + std::string(static_cast<std::size_t>(decimal.exponent), '0');
    }
    const int whole_length = length + decimal.exponent;
    if (whole_length > 0) {
        return decimal.digits.substr(0, static_cast<std::size_t>(whole_length)) + "." +
               decimal.digits.substr(static_cast<std::size_t>(whole_length));
    }
    return "." + std::string(static_cast<std::size_t>(-whole_length), '0') + decimal.digits;
}

std::string exponent_form(const Decimal& decimal) {
    const int power = static_cast<int>(decimal.digits.size()) - 1 + decimal.exponent;
    std::string text(1, decimal.digits.front());
    if (decimal.digits.size() > 1) {
        text += "." + decimal.digits.substr(1);
    }
    const int size = std::abs(power);
    text += power < 0 ? "E-" : "E+";
    if (size < 10) {
        text += '0';
    }
    return text + std::to_string(size);
}

// The digits of the form, without the sign place.
std::string number_digits(const Decimal& decimal) {
    const auto length = static_cast<int>(decimal.digits.size());
    const bool plain = decimal.exponent >= -7 && length + decimal.exponent <= 7;
    return plain ? plain_form(decimal) : exponent_form(decimal);
}

// The value rounded to `decimals` places as one digit string, the last
// `decimals` digits being the fraction (zeros added in front as needed).
// A value that rounds to zero loses its sign: "-0.00" would only puzzle.
std::string field_digits(float value, int decimals, bool& negative) {
    const Decimal decimal = rounded_at(seven_digit_decimal(value), -decimals);
    negative = decimal.negative && decimal.digits != "0";
    std::string digits =
        decimal.digits + std::string(static_cast<std::size_t>(decimal.exponent + decimals), '0');
    const auto least = static_cast<std::size_t>(decimals) + 1;
    if (digits.size() < least) {
        digits.insert(0, least - digits.size(), '0');
    }
    return digits;
}

// Right-aligned in 6; a text that does not fit is shown whole after a "%".
std::string in_field(const std::string& text) {
    constexpr std::size_t width = 6;
    return text.size() > width ? "%" + text : std::string(width - text.size(), ' ') + text;
}

std::string with_group_commas(const std::string& digits) {
    std::string text;
    for (std::size_t place = 0; place < digits.size(); ++place) {
        if (place != 0 && (digits.size() - place) % 3 == 0) {
            text += ',';
        }
        text += digits[place];
    }
    return text;
}

// The part of a text that reads as a number, with the digits of the
// mantissa run together and the point's place kept as a power of ten.
struct NumberText {
    bool negative = false;
    std::string digits;   // integer and fraction digits, in order
    long long power = 0;  // the power of ten of the last digit, exponent included
};

// Reads blanks, sign, digits, point and fraction digits as far as they go.
std::size_t read_mantissa(std::string_view text, NumberText& number) {
    std::size_t place = text.find_first_not_of(' ');
    if (place == std::string_view::npos) {
        return text.size();
    }
    if (text[place] == '+' || text[place] == '-') {
        number.negative = text[place] == '-';
        ++place;
    }
    bool after_point = false;
    for (; place < text.size(); ++place) {
        const char character = text[place];
        if (character == '.' && !after_point) {
            after_point = true;
        } else if (character >= '0' && character <= '9') {
            number.digits += character;
            number.power -= after_point ? 1 : 0;
        } else {
            break;
        }
    }
    return place;
}

// The exponent: "E" or "D" (either case), an optional sign and digits; an
// exponent without digits is not part of the number ("1e" reads as 1).
long long read_exponent(std::string_view text) {
    if (text.empty() || std::string_view("EeDd").find(text.front()) == std::string_view::npos) {
        return 0;
    }
    std::size_t place = 1;
    const bool negative = place < text.size() && text[place] == '-';
    if (place < text.size() && (text[place] == '+' || text[place] == '-')) {
        ++place;
    }
    constexpr long long beyond_any_float = 100000;  // saturates, so no overflow
    long long size = 0;
    for (; place < text.size() && text[place] >= '0' && text[place] <= '9'; ++place) {
        size = std::min(size * 10 + (text[place] - '0'), beyond_any_float);
    }
    return negative ? -size : size;
}

NumberText accepted_number(std::string_view text) {
    NumberText number;
    const std::size_t end = read_mantissa(text, number);
    number.power += read_exponent(text.substr(end));
    number.digits.erase(0, std::min(number.digits.find_first_not_of('0'), number.digits.size()));
    return number;
}

// The nearest float to the digits; a value too large for one is the error
// stop "Overflow", one too small is 0.
float converted(const NumberText& number) {
    if (number.digits.empty()) {
        return 0.0f;
    }
    const long long leading_power = number.power + static_cast<long long>(number.digits.size());
    if (leading_power > 40) {
        overflow();
    }
    if (leading_power < -50) {
        return 0.0f;
    }
    const std::string text = number.digits + "e" + std::to_string(number.power);
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        if (leading_power > 0) {
            overflow();
        }
        value = 0.0f;
    }
    return number.negative ? -value : value;
}

}  // namespace

std::string record_number(float value) {
    const Decimal decimal = seven_digit_decimal(value);
    return (decimal.negative ? "-" : "") + number_digits(decimal);
}

std::string printed_number(float value) {
    const Decimal decimal = seven_digit_decimal(value);
    return (decimal.negative ? "-" : " ") + number_digits(decimal) + " ";
}

// Both fields round the 7-digit form of the value, not its exact binary
// value, so 2.675 shows as 2.68 the way the user reckons it.
std::string decimal_field(float value) {
    bool negative = false;
    const std::string digits = field_digits(value, 2, negative);
    const std::size_t point = digits.size() - 2;
    return in_field((negative ? "-" : "") + digits.substr(0, point) + "." + digits.substr(point));
}

std::string whole_field(float value) {
    bool negative = false;
    const std::string digits = field_digits(value, 0, negative);
    return in_field((negative ? "-" : "") + with_group_commas(digits));
}

std::int16_t round_to_whole(float value) {
    const float whole = std::round(value);  // halves away from zero
    if (!(whole >= -32768.0f && whole <= 32767.0f)) {
        overflow();
    }
    return static_cast<std::int16_t>(whole);
}

float whole_part(float value) {
    return std::floor(value);
}

float value_of_text(std::string_view text) {
    return converted(accepted_number(text));
}

// A Weyl sequence through a 32-bit mixing function (the "lowbias32" hash):
// every seed, 0 included, gives a full period of 2^32, and neighbouring seeds
// give unrelated sequences. The top 24 bits fill a float's mantissa exactly,
// so the largest result is 1 - 2^-24 and 1 itself never comes.
void Random::reseed(std::int32_t seed) {
    m_state = static_cast<std::uint32_t>(seed);
}

float Random::next() {
    m_state += 0x9E3779B9u;
    std::uint32_t mixed = m_state;
    mixed ^= mixed >> 16;
    mixed *= 0x7FEB352Du;
    mixed ^= mixed >> 15;
    mixed *= 0x846CA68Bu;
    mixed ^= mixed >> 16;
    return static_cast<float>(mixed >> 8) / 16777216.0f;
}

}  // namespace console
