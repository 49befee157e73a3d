/*
 * Plays the entrance of a bullet as one sequence of fades and growths that share a duration.
 * Start() builds it, and its completion either moves the chain on or, with _finishStateOnComplete
 * off, leaves the end of the state to something else, such as its physics processor.
 */
#include "game/attacks/bullets/core/state/processors/common/impl/AppearScaleAlphaViewAnimator.h"

#include "game/attacks/bullets/core/state/State.h"
#include "game/attacks/bullets/core/state/processors/common/impl/ViewTweens.h"

namespace attacks::bullets::core::state::processors::common::impl {

AppearScaleAlphaViewAnimator::AppearScaleAlphaViewAnimator(engine::Ref<engine::SpriteRenderer> bulletSprite,
                                                           engine::Ref<engine::SpriteRenderer> shadowSprite,
                                                           engine::Ref<engine::SceneObject> spriteTransform,
                                                           engine::Ref<engine::SceneObject> shadowTransform,
                                                           float duration, bool finishStateOnComplete)
    : _bulletSprite(std::move(bulletSprite)),
      _shadowSprite(std::move(shadowSprite)),
      _spriteTransform(std::move(spriteTransform)),
      _shadowTransform(std::move(shadowTransform)),
      _duration(duration),
      _finishStateOnComplete(finishStateOnComplete) {}

void AppearScaleAlphaViewAnimator::Start() {
    // Tied to the bullet's picture, so the completion never reaches a state that is gone.
    tween::Sequence sequence = tween::NewSequence().SetTarget(*_spriteTransform);
    // The bullet's sprite and transform are used without a check, so both must be set. The two
    // shadow parts are checked one by one, so a shadow given only as a sprite fades in without
    // growing.
    ViewTweens::JoinFadeIn(sequence, *_bulletSprite, _duration);
    ViewTweens::JoinGrow(sequence, *_spriteTransform, _duration);
    if (_shadowSprite) ViewTweens::JoinFadeIn(sequence, *_shadowSprite, _duration);
    if (_shadowTransform) ViewTweens::JoinGrow(sequence, *_shadowTransform, _duration);
    sequence.OnComplete([this] {
        if (!_finishStateOnComplete) return;
        GetState()->Next();
        // Still valid after Next(), because StatesHolder keeps its earlier states when it moves
        // on.
        GetState()->Finish();
    });
}

}  // namespace attacks::bullets::core::state::processors::common::impl
