#pragma once

#include <optional>

#include "engine/Collider.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "game/attacks/bullets/core/state/processors/core/adapters/ViewAnimatorAdapter.h"
#include "tween/Curve.h"
#include "tween/Ease.h"
#include "tween/Tween.h"

namespace attacks::bullets::fallingBullet::spikes::state {

// The fall of a picture from where it hangs down to the ground: its shadow grows
// from the smallest scale up high to the largest on the ground, and its collider
// is on only while the picture is at or below `heightToAttack`.
class FallingViewAnimator : public core::state::processors::core::adapters::ViewAnimatorAdapter {
public:
    FallingViewAnimator(engine::Ref<engine::SceneObject> spriteTransform,
                        engine::Ref<engine::SceneObject> shadowTransform, float minShadowScale, float maxShadowScale,
                        int heightToAttack, engine::Ref<engine::Collider> collider, float duration, tween::Ease ease,
                        bool finishStateOnComplete);
    // Eased by an authored curve (a bounce, say) instead of a named ease.
    FallingViewAnimator(engine::Ref<engine::SceneObject> spriteTransform,
                        engine::Ref<engine::SceneObject> shadowTransform, float minShadowScale, float maxShadowScale,
                        int heightToAttack, engine::Ref<engine::Collider> collider, float duration,
                        tween::Curve animationCurve, bool finishStateOnComplete);

    void Start() override;
    void Finish() override;

private:
    void OnFall(float topHeight);

    engine::Ref<engine::SceneObject> _spriteTransform;
    engine::Ref<engine::SceneObject> _shadowTransform;
    float _minShadowScale;
    float _maxShadowScale;
    int _heightToAttack;
    engine::Ref<engine::Collider> _collider;
    float _duration;
    tween::Ease _ease = tween::Ease::Linear;
    std::optional<tween::Curve> _animationCurve;
    bool _finishStateOnComplete;
    tween::Tween _tween;
};

}  // namespace attacks::bullets::fallingBullet::spikes::state
