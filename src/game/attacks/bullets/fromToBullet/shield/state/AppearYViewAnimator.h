#pragma once

#include "game/attacks/bullets/core/state/processors/core/adapters/ViewAnimatorAdapter.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "tween/Sequence.h"

namespace attacks::bullets::fromToBullet::shield::state {

// Raises the bullet's picture into place from a height while fading it and its
// shadow in. It never ends its state.
class AppearYViewAnimator : public core::state::processors::core::adapters::ViewAnimatorAdapter {
public:
    AppearYViewAnimator(engine::Ref<engine::SpriteRenderer> bulletSprite,
                        engine::Ref<engine::SpriteRenderer> shadowSprite,
                        engine::Ref<engine::SceneObject> spriteTransform, float fromY, float duration);

    void Start() override;
    void Finish() override;

private:
    engine::Ref<engine::SpriteRenderer> _bulletSprite;
    engine::Ref<engine::SpriteRenderer> _shadowSprite;
    engine::Ref<engine::SceneObject> _spriteTransform;
    float _fromY;
    float _duration;
    tween::Sequence _animationSequence;
};

}  // namespace attacks::bullets::fromToBullet::shield::state
