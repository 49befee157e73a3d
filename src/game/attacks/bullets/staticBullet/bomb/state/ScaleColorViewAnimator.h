#pragma once

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Vector.h"
#include "game/attacks/bullets/core/state/processors/core/adapters/ViewAnimatorAdapter.h"
#include "tween/Sequence.h"

namespace attacks::bullets::staticBullet::bomb::state {

// Swells the bullet (and its shadow with it) while tinting it towards a colour;
// the end of the swelling ends its state.
class ScaleColorViewAnimator : public core::state::processors::core::adapters::ViewAnimatorAdapter {
public:
    // The shadow transform may be null.
    ScaleColorViewAnimator(engine::Ref<engine::SpriteRenderer> sprite, engine::Ref<engine::SceneObject> spriteTransform,
                           engine::Ref<engine::SceneObject> shadowTransform, engine::Color endColor, float scaleValue,
                           float duration);

    void Start() override;
    void Finish() override;

private:
    engine::Ref<engine::SpriteRenderer> _sprite;
    engine::Ref<engine::SceneObject> _spriteTransform;
    engine::Ref<engine::SceneObject> _shadowTransform;
    float _duration;
    engine::Color _endColor;
    float _scaleValue;
    tween::Sequence _animation;
};

}  // namespace attacks::bullets::staticBullet::bomb::state
