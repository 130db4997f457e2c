// The median of a list of figures, as every part of the report takes it.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

namespace progress {

// The middle value (the mean of the two middle ones for an even count);
// nothing for no values.
template <typename Number>
std::optional<Number> median_of(std::vector<Number> values) {
    if (values.empty()) {
        return std::nullopt;
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace progress
