/*
 * Runs two independent tweens, an endless blink and a single sink, and holds both so that Finish
 * can stop them. Neither ends the state, so something else has to, such as the processor paired
 * with this animator.
 */
#include "game/attacks/bullets/followingBullet/cloud/state/CloudFlashViewAnimator.h"

#include <utility>

#include "game/attacks/bullets/core/state/processors/common/impl/ViewTweens.h"
#include "tween/ObjectTweens.h"

namespace attacks::bullets::followingBullet::cloud::state {

using core::state::processors::common::impl::ViewTweens;

CloudFlashViewAnimator::CloudFlashViewAnimator(engine::Ref<engine::SpriteRenderer> flashSprite,
                                               engine::Ref<engine::SceneObject> cloudTransform, float duration,
                                               std::function<float()> flashPeriodInSec)
    : _flashSprite(std::move(flashSprite)),
      _cloudTransform(std::move(cloudTransform)),
      _duration(duration),
      _flashPeriodInSec(std::move(flashPeriodInSec)) {}

void CloudFlashViewAnimator::Start() {
    if (_flashSprite) {
        // Half the period goes to each fade: 0.25 gives 0.125 seconds up and 0.125 down. The
        // function must not be empty when there is a flash sprite.
        float half = _flashPeriodInSec() * 0.5f;
        _flashAnimation = tween::NewSequence()
                              .SetTarget(_flashSprite->Object())
                              .Append(ViewTweens::Fade(*_flashSprite, 1, half).SetEase(tween::Ease::Linear))
                              .Append(ViewTweens::Fade(*_flashSprite, 0, half).SetEase(tween::Ease::Linear))
                              .SetLoops(-1);
    }
    // The target is taken from the height at this moment: from 2 the cloud sinks to 1, and with a
    // `_duration` of 1 it gets there after 0.5 seconds.
    if (_cloudTransform)
        _fallAnimation = tween::LocalMoveYTo(*_cloudTransform, _cloudTransform->GetTransform().LocalPosition().y * 0.5f,
                                             _duration * 0.5f);
}

void CloudFlashViewAnimator::Finish() {
    // The blink loops without end, so it would outlast the state if it were not killed here.
    _flashAnimation.Kill();
    _fallAnimation.Kill();
}

}  // namespace attacks::bullets::followingBullet::cloud::state
