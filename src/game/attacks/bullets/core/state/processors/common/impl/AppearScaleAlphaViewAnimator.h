#pragma once

#include "game/attacks/bullets/core/state/processors/core/adapters/ViewAnimatorAdapter.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"

namespace attacks::bullets::core::state::processors::common::impl {

// Grows the bullet (and its shadow) from nothing while fading it in, to the look
// it had before the state started. It always plays to its end, even when its
// state is finished earlier, so it has no Finish.
class AppearScaleAlphaViewAnimator : public core::adapters::ViewAnimatorAdapter {
public:
    // The shadow sprite and shadow transform may be null.
    AppearScaleAlphaViewAnimator(engine::Ref<engine::SpriteRenderer> bulletSprite,
                                 engine::Ref<engine::SpriteRenderer> shadowSprite,
                                 engine::Ref<engine::SceneObject> spriteTransform,
                                 engine::Ref<engine::SceneObject> shadowTransform, float duration,
                                 bool finishStateOnComplete);

    void Start() override;

private:
    engine::Ref<engine::SpriteRenderer> _bulletSprite;
    engine::Ref<engine::SpriteRenderer> _shadowSprite;
    engine::Ref<engine::SceneObject> _spriteTransform;
    engine::Ref<engine::SceneObject> _shadowTransform;
    float _duration;
    bool _finishStateOnComplete;
};

}  // namespace attacks::bullets::core::state::processors::common::impl
