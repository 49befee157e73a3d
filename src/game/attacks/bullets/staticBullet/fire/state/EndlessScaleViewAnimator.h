#pragma once

#include "game/attacks/bullets/core/state/processors/core/adapters/ViewAnimatorAdapter.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "tween/Sequence.h"

namespace attacks::bullets::staticBullet::fire::state {

// Pulses the bullet max -> min -> max once per step, its shadow with it, until
// its state is finished. It never ends its state.
class EndlessScaleViewAnimator : public core::state::processors::core::adapters::ViewAnimatorAdapter {
public:
    // `shadowStartScale` is the shadow's own scale, read when the bullet is made.
    EndlessScaleViewAnimator(engine::Ref<engine::SceneObject> spriteTransform,
                             engine::Ref<engine::SceneObject> shadowTransform, float minScale, float maxScale,
                             float shadowStartScale, float stepDurationInSec);

    void Start() override;
    void Finish() override;

private:
    engine::Ref<engine::SceneObject> _spriteTransform;
    engine::Ref<engine::SceneObject> _shadowTransform;
    float _minScale;
    float _maxScale;
    float _shadowStartScale;
    float _stepDurationInSec;
    tween::Sequence _animation;
};

}  // namespace attacks::bullets::staticBullet::fire::state
