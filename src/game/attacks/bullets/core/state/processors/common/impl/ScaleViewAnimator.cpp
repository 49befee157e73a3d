/*
 * Start builds one sequence in which the picture and, if there is one, the shadow grow side by
 * side from zero scale, and Finish kills it. With `finishStateOnComplete` set, the end of the
 * growth moves the owning state on; without it, something else has to end the state.
 */
#include "game/attacks/bullets/core/state/processors/common/impl/ScaleViewAnimator.h"

#include "game/attacks/bullets/core/state/State.h"
#include "game/attacks/bullets/core/state/processors/common/impl/ViewTweens.h"

namespace attacks::bullets::core::state::processors::common::impl {

ScaleViewAnimator::ScaleViewAnimator(engine::Ref<engine::SceneObject> spriteTransform,
                                     engine::Ref<engine::SceneObject> shadowTransform, float duration,
                                     bool finishStateOnComplete)
    : _spriteTransform(std::move(spriteTransform)),
      _shadowTransform(std::move(shadowTransform)),
      _duration(duration),
      _finishStateOnComplete(finishStateOnComplete) {}

void ScaleViewAnimator::Start() {
    // Tied to the bullet's picture, so the completion never reaches a state that is gone.
    _animation = tween::NewSequence().SetTarget(*_spriteTransform);
    ViewTweens::JoinGrow(_animation, *_spriteTransform, _duration);
    if (_shadowTransform) ViewTweens::JoinGrow(_animation, *_shadowTransform, _duration);
    // The callback reads the owner only when the growth ends, so SetState must have been called by
    // then.
    _animation.OnComplete([this] {
        if (!_finishStateOnComplete) return;
        GetState()->Next();
        GetState()->Finish();
    });
}

void ScaleViewAnimator::Finish() { _animation.Kill(); }

}  // namespace attacks::bullets::core::state::processors::common::impl
