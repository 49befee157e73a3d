#pragma once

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

protected:
    void OnEnable() override;

private:
    // One generator for every instance, made on first use from the game's shared random numbers.
    static engine::RandomGenerator& Generator();
};

}  // namespace attacks::bullets
