/*
 * Fades the sprite, and the shadow if there is one, to zero over the same duration in one
 * sequence, kept as a member so that Finish() can stop it.
 */
#include "game/attacks/bullets/core/state/processors/common/impl/DisappearAlphaViewAnimator.h"

#include "game/attacks/bullets/core/state/processors/common/impl/ViewTweens.h"

namespace attacks::bullets::core::state::processors::common::impl {

DisappearAlphaViewAnimator::DisappearAlphaViewAnimator(engine::Ref<engine::SpriteRenderer> bulletSprite,
                                                       engine::Ref<engine::SpriteRenderer> shadowSprite,
                                                       float duration)
    : _bulletSprite(std::move(bulletSprite)), _shadowSprite(std::move(shadowSprite)), _duration(duration) {}

void DisappearAlphaViewAnimator::Start() {
    // No completion is set, so the sequence does not call into the state; it is Finish(), reached
    // through State::Finish(), that ties the fade to the state's life.
    _animationSequence = tween::NewSequence();
    _animationSequence.Join(ViewTweens::Fade(*_bulletSprite, 0, _duration));
    if (_shadowSprite) _animationSequence.Join(ViewTweens::Fade(*_shadowSprite, 0, _duration));
}

void DisappearAlphaViewAnimator::Finish() { _animationSequence.Kill(); }

}  // namespace attacks::bullets::core::state::processors::common::impl
