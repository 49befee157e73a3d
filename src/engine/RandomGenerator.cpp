#include "engine/RandomGenerator.h"

#include <algorithm>

namespace engine {

namespace {

std::uint64_t SplitMix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr std::uint32_t RotateLeft(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

}  // namespace

RandomGenerator::RandomGenerator(std::uint64_t seed) {
    // splitmix64 never yields an all-zero state from consecutive outputs, which xoshiro cannot leave.
    std::uint64_t mixer = seed;
    std::uint64_t a = SplitMix64(mixer);
    std::uint64_t b = SplitMix64(mixer);
    _state[0] = static_cast<std::uint32_t>(a);
    _state[1] = static_cast<std::uint32_t>(a >> 32);
    _state[2] = static_cast<std::uint32_t>(b);
    _state[3] = static_cast<std::uint32_t>(b >> 32);
}

std::uint32_t RandomGenerator::NextUInt32() {
    std::uint32_t result = RotateLeft(_state[1] * 5, 7) * 9;
    std::uint32_t t = _state[1] << 9;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= t;
    _state[3] = RotateLeft(_state[3], 11);
    return result;
}

float RandomGenerator::ToUnitInterval(std::uint32_t raw) {
    // Both numbers are exact in a float and the division is correctly rounded, so the top
    // output gives exactly 1.
    constexpr std::uint32_t top = (1u << 24) - 1;
    return static_cast<float>(raw >> 8) / static_cast<float>(top);
}

float RandomGenerator::Value() { return ToUnitInterval(NextUInt32()); }

int RandomGenerator::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Lemire's multiply-and-reject: every value of the span is equally likely.
    std::uint64_t product = static_cast<std::uint64_t>(NextUInt32()) * span;
    auto low = static_cast<std::uint32_t>(product);
    if (low < span) {
        std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = static_cast<std::uint64_t>(NextUInt32()) * span;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(product >> 32));
}

float RandomGenerator::Range(float min, float max) {
    float t = Value();
    // Measuring from the nearer end keeps both ends exact: t = 0 gives min, t = 1 gives max.
    float value = t <= 0.5f ? min + (max - min) * t : max - (max - min) * (1.0f - t);
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

}  // namespace engine
