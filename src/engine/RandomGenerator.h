#pragma once

#include <cstdint>

namespace engine {

// A seeded stream of random numbers that is the same on every platform and standard
// library: xoshiro128** seeded through splitmix64, with its own mapping to ranges.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed);

    // The next raw 32-bit output.
    std::uint32_t NextUInt32();

    // A float in [0, 1], both ends included.
    float Value();
    // An int in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // A float between min and max, both included.
    float Range(float min, float max);

    // How Value() maps a raw output: its top 24 bits spread evenly over [0, 1],
    // so the smallest output gives exactly 0 and the largest exactly 1.
    static float ToUnitInterval(std::uint32_t raw);

private:
    std::uint32_t _state[4];
};

}  // namespace engine
