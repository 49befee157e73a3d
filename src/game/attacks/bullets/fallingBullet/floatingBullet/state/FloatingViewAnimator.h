#pragma once

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "game/attacks/bullets/core/state/processors/core/adapters/ViewAnimatorAdapter.h"
#include "tween/Sequence.h"

namespace attacks::bullets::fallingBullet::floatingBullet::state {

// Bobs the picture once by `offsetY` and back over `duration`; it never ends its state.
class FloatingViewAnimator : public core::state::processors::core::adapters::ViewAnimatorAdapter {
public:
    FloatingViewAnimator(float offsetY, float duration, engine::Ref<engine::SceneObject> spriteTransform);

    void Start() override;
    void Finish() override;

private:
    float _offsetY;
    float _duration;
    engine::Ref<engine::SceneObject> _spriteTransform;
    tween::Sequence _animation;
};

}  // namespace attacks::bullets::fallingBullet::floatingBullet::state
