#pragma once

#include <cstdint>

#include "engine/RandomGenerator.h"

namespace engine {

// The game's shared random numbers. Unseeded, it starts from a seed of the machine's
// entropy; the simulation tool calls Seed() so that a whole run repeats exactly.
class Random {
public:
    static void Seed(std::uint64_t seed);

    static float Value();
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float min, float max);

    // A seed for a new RandomGenerator, drawn from the shared one, so generators made
    // during a seeded run repeat with it.
    static std::uint64_t NextSeed();

private:
    static RandomGenerator& Shared();
};

}  // namespace engine
