// Fuzzes the value of a text over arbitrary texts: it is a finite number or
// an "Overflow" stop, and the record form of the value reads back as it.
#include <cmath>
#include <cstdio>
#include <string_view>

#include "console/error_stop.h"
#include "console/numbers.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    float value = 0;
    try {
        value = console::value_of_text(text);
    } catch (const console::ErrorStop& stop) {
        fuzz::require(std::string_view(stop.what()) == "Overflow", "a stop other than Overflow");
        return 0;
    }
    fuzz::require(std::isfinite(value), "a value that is not finite");
    const float back = console::value_of_text(console::record_number(value));
    fuzz::require(std::fabs(back - value) <= std::fabs(value) * 1e-6f,
                  "the record form reads back otherwise");
    fuzz::require(!console::printed_number(value).empty(), "an empty printed number");
    return 0;
}
