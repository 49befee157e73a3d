#pragma once

#include <functional>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "game/attacks/bullets/core/state/processors/core/adapters/ViewAnimatorAdapter.h"
#include "tween/Sequence.h"
#include "tween/Tween.h"

namespace attacks::bullets::followingBullet::cloud::state {

// A storm cloud over the player: the lightning blinks on and off, once every
// flash period (asked as the animation starts), while the cloud sinks to half its
// height over half of `duration`.
class CloudFlashViewAnimator : public core::state::processors::core::adapters::ViewAnimatorAdapter {
public:
    CloudFlashViewAnimator(engine::Ref<engine::SpriteRenderer> flashSprite, engine::Ref<engine::SceneObject> cloudTransform,
                           float duration, std::function<float()> flashPeriodInSec);

    void Start() override;
    void Finish() override;

private:
    engine::Ref<engine::SpriteRenderer> _flashSprite;
    engine::Ref<engine::SceneObject> _cloudTransform;
    float _duration;
    std::function<float()> _flashPeriodInSec;
    tween::Sequence _flashAnimation;
    tween::Tween _fallAnimation;
};

}  // namespace attacks::bullets::followingBullet::cloud::state
