/*
 * Shows a random sprite variant on enable, drawing the index from one generator that all instances
 * share and create on demand.
 */
#include "game/attacks/bullets/RandomSprite.h"

#include "engine/Random.h"

namespace attacks::bullets {

void RandomSprite::OnEnable() {
    if (spriteVariants.empty()) return;
    int index = Generator().Range(0, static_cast<int>(spriteVariants.size()));
    spriteRenderer->sprite = spriteVariants[static_cast<std::size_t>(index)];
}

std::optional<engine::RandomGenerator>& RandomSprite::Shared() {
    static std::optional<engine::RandomGenerator> generator;
    return generator;
}

// Replaces a generator already in use, so seeding again restarts the sequence for every instance.
void RandomSprite::Seed(std::uint64_t seed) { Shared().emplace(seed); }

engine::RandomGenerator& RandomSprite::Generator() {
    auto& generator = Shared();
    if (!generator) generator.emplace(engine::Random::NextSeed());
    return *generator;
}

}  // namespace attacks::bullets
