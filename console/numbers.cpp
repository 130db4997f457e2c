// Placeholder.
#include "console/numbers.h"

#include <cmath>
#include <cstdio>

namespace console {
std::string record_number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}
std::string printed_number(float value) {
    return (value < 0 ? "" : " ") + record_number(value) + " ";
}
std::string decimal_field(float) { return {}; }
std::string whole_field(float) { return {}; }
std::int16_t round_to_whole(float value) { return static_cast<std::int16_t>(std::lround(value)); }
float whole_part(float value) { return std::floor(value); }
float value_of_text(std::string_view) { return 0; }
void Random::reseed(std::int32_t seed) { m_state = static_cast<std::uint32_t>(seed); }
float Random::next() {
    m_state = m_state * 1103515245u + 12345u;
    return static_cast<float>(m_state >> 8) / 16777216.0f;
}
}  // namespace console
