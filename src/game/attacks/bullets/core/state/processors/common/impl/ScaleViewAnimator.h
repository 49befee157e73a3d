#pragma once

#include "game/attacks/bullets/core/state/processors/core/adapters/ViewAnimatorAdapter.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "tween/Sequence.h"

namespace attacks::bullets::core::state::processors::common::impl {

// Grows the bullet (and its shadow) from nothing to the scale it had.
class ScaleViewAnimator : public core::adapters::ViewAnimatorAdapter {
public:
    // The shadow transform may be null.
    ScaleViewAnimator(engine::Ref<engine::SceneObject> spriteTransform,
                      engine::Ref<engine::SceneObject> shadowTransform, float duration, bool finishStateOnComplete);

    void Start() override;
    // Stops the growth where it is.
    void Finish() override;

private:
    engine::Ref<engine::SceneObject> _spriteTransform;
    engine::Ref<engine::SceneObject> _shadowTransform;
    float _duration;
    bool _finishStateOnComplete;
    tween::Sequence _animation;
};

}  // namespace attacks::bullets::core::state::processors::common::impl
