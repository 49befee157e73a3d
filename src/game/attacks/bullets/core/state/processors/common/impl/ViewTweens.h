#pragma once

#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "tween/Sequence.h"
#include "tween/Tween.h"

namespace attacks::bullets::core::state::processors::common::impl {

// The small tweens the bullet animators share. Each is tied to what it changes,
// so it is dropped without effect once that is destroyed.
class ViewTweens {
public:
    // The sprite's own colour alpha (not its material tint).
    static tween::Tween Fade(engine::SpriteRenderer& sprite, float alpha, float duration);
    // Hides the sprite at once and joins its fade back to the alpha it had.
    static void JoinFadeIn(tween::Sequence& sequence, engine::SpriteRenderer& sprite, float duration);
    // Shrinks the object to nothing at once and joins its growth back to the scale it had.
    static void JoinGrow(tween::Sequence& sequence, engine::SceneObject& object, float duration);
};

}  // namespace attacks::bullets::core::state::processors::common::impl
