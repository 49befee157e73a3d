#pragma once

#include "game/attacks/bullets/core/state/processors/core/adapters/ViewAnimatorAdapter.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "tween/Ease.h"
#include "tween/Sequence.h"

namespace attacks::bullets::core::state::processors::common::impl {

// Shrinks the bullet (and its shadow) to nothing while fading it out, then ends its state.
class DisappearScaleAlphaViewAnimator : public core::adapters::ViewAnimatorAdapter {
public:
    // The shadow sprite and shadow transform may be null; `ease` shapes the whole disappearance.
    DisappearScaleAlphaViewAnimator(engine::Ref<engine::SpriteRenderer> bulletSprite,
                                    engine::Ref<engine::SpriteRenderer> shadowSprite, float duration,
                                    engine::Ref<engine::SceneObject> spriteTransform,
                                    engine::Ref<engine::SceneObject> shadowTransform, tween::Ease ease);

    void Start() override;
    void Finish() override;

private:
    engine::Ref<engine::SpriteRenderer> _bulletSprite;
    engine::Ref<engine::SpriteRenderer> _shadowSprite;
    float _duration;
    engine::Ref<engine::SceneObject> _spriteTransform;
    engine::Ref<engine::SceneObject> _shadowTransform;
    tween::Ease _ease;
    tween::Sequence _animationSequence;
};

}  // namespace attacks::bullets::core::state::processors::common::impl
