#pragma once

#include <cstdint>

namespace engine {

// A display's refresh rate as the ratio of two whole numbers (59.94 Hz is 60000 / 1001).
struct RefreshRate {
    std::uint32_t numerator = 60;
    std::uint32_t denominator = 1;

    double Value() const { return denominator == 0 ? 0.0 : static_cast<double>(numerator) / denominator; }
    bool operator==(const RefreshRate&) const = default;
};

}  // namespace engine
