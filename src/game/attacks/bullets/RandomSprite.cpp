/*
 * On enabling, draws an index from the shared generator and gives that variant to the renderer,
 * which must be set whenever there are variants.
 */
#include "game/attacks/bullets/RandomSprite.h"

#include "engine/Random.h"

namespace attacks::bullets {

void RandomSprite::OnEnable() {
    if (spriteVariants.empty()) return;
    int index = Generator().Range(0, static_cast<int>(spriteVariants.size()));
    spriteRenderer->sprite = spriteVariants[static_cast<std::size_t>(index)];
}

engine::RandomGenerator& RandomSprite::Generator() {
    static engine::RandomGenerator generator(engine::Random::NextSeed());
    return generator;
}

}  // namespace attacks::bullets
