/*
 * Plays the exit of a bullet as one sequence that takes alpha and scale to zero together, then
 * moves the chain on. Start() builds the sequence and keeps it, its completion calls Next() and
 * Finish() on the state, and Finish() kills it.
 */
#include "game/attacks/bullets/core/state/processors/common/impl/DisappearScaleAlphaViewAnimator.h"

#include "game/attacks/bullets/core/state/State.h"
#include "game/attacks/bullets/core/state/processors/common/impl/ViewTweens.h"
#include "tween/ObjectTweens.h"

namespace attacks::bullets::core::state::processors::common::impl {

DisappearScaleAlphaViewAnimator::DisappearScaleAlphaViewAnimator(engine::Ref<engine::SpriteRenderer> bulletSprite,
                                                                 engine::Ref<engine::SpriteRenderer> shadowSprite,
                                                                 float duration,
                                                                 engine::Ref<engine::SceneObject> spriteTransform,
                                                                 engine::Ref<engine::SceneObject> shadowTransform,
                                                                 tween::Ease ease)
    : _bulletSprite(std::move(bulletSprite)),
      _shadowSprite(std::move(shadowSprite)),
      _duration(duration),
      _spriteTransform(std::move(spriteTransform)),
      _shadowTransform(std::move(shadowTransform)),
      _ease(ease) {}

void DisappearScaleAlphaViewAnimator::Start() {
    // Tied to the bullet's picture, so the completion never reaches a state that is gone.
    _animationSequence = tween::NewSequence().SetTarget(*_spriteTransform);
    // The bullet's sprite and transform must be set, while each shadow part is joined only if
    // present.
    _animationSequence.Join(ViewTweens::Fade(*_bulletSprite, 0, _duration));
    if (_shadowSprite) _animationSequence.Join(ViewTweens::Fade(*_shadowSprite, 0, _duration));
    _animationSequence.Join(tween::ScaleTo(*_spriteTransform, 0.0f, _duration));
    if (_shadowTransform) _animationSequence.Join(tween::ScaleTo(*_shadowTransform, 0.0f, _duration));
    _animationSequence.SetEase(_ease).OnComplete([this] {
        // Next() comes first, so the following state starts before this one stops. In a chain of
        // Alive, Destroying and Destroyed with this animator in Destroying, the holder's index is
        // already 2, so Next() starts Destroyed.
        GetState()->Next();
        GetState()->Finish();
    });
}

// Reached both from the sequence's own completion, through State::Finish(), and when the bullet
// swaps chains or is destroyed partway through the shrink.
void DisappearScaleAlphaViewAnimator::Finish() { _animationSequence.Kill(); }

}  // namespace attacks::bullets::core::state::processors::common::impl
