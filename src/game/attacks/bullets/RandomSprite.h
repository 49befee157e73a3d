#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/RandomGenerator.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"

namespace attacks::bullets {

// Gives its renderer one of several pictures, chosen anew each time it is enabled.
class RandomSprite : public engine::Cloneable<RandomSprite> {
public:
    std::vector<engine::Sprite> spriteVariants;  // empty: the sprite is left alone
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    // Every instance draws from one generator. Unseeded, it is made on first use from the
    // game's shared random numbers, once per process; a recorded battle seeds it itself, so
    // that its pictures come again in a replay whatever battles ran before it.
    static void Seed(std::uint64_t seed);

protected:
    void OnEnable() override;

private:
    static std::optional<engine::RandomGenerator>& Shared();
    static engine::RandomGenerator& Generator();
};

}  // namespace attacks::bullets
