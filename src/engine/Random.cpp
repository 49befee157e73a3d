/*
 * Forwards each call to one process-wide generator, built on first use; Seed() replaces its state
 * in place.
 */
#include "engine/Random.h"

#include <random>

namespace engine {

RandomGenerator& Random::Shared() {
    static RandomGenerator shared = [] {
        std::random_device entropy;
        return RandomGenerator((static_cast<std::uint64_t>(entropy()) << 32) | entropy());
    }();
    return shared;
}

void Random::Seed(std::uint64_t seed) { Shared() = RandomGenerator(seed); }

float Random::Value() { return Shared().Value(); }

int Random::Range(int minInclusive, int maxExclusive) { return Shared().Range(minInclusive, maxExclusive); }

float Random::Range(float min, float max) { return Shared().Range(min, max); }

std::uint64_t Random::NextSeed() {
    // Drawn in its own statement: the operands of | have no fixed order, and seeded runs must
    // repeat.
    std::uint64_t high = Shared().NextUInt32();
    return (high << 32) | Shared().NextUInt32();
}

}  // namespace engine
