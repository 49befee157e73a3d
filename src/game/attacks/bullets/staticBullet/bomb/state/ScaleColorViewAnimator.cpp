/*
 * Runs a tint and one or two scalings side by side in a single sequence, then moves the owning
 * state on. Start builds the sequence and Finish kills it, so a state ended early does not leave
 * it running.
 */
#include "game/attacks/bullets/staticBullet/bomb/state/ScaleColorViewAnimator.h"

#include "game/attacks/bullets/core/state/State.h"
#include "tween/ObjectTweens.h"
#include "tween/ValueTweens.h"

namespace attacks::bullets::staticBullet::bomb::state {

ScaleColorViewAnimator::ScaleColorViewAnimator(engine::Ref<engine::SpriteRenderer> sprite,
                                               engine::Ref<engine::SceneObject> spriteTransform,
                                               engine::Ref<engine::SceneObject> shadowTransform,
                                               engine::Color endColor, float scaleValue, float duration)
    : _sprite(std::move(sprite)),
      _spriteTransform(std::move(spriteTransform)),
      _shadowTransform(std::move(shadowTransform)),
      _duration(duration),
      _endColor(endColor),
      _scaleValue(scaleValue) {}

void ScaleColorViewAnimator::Start() {
    engine::SpriteRenderer& sprite = *_sprite;
    // Tied to the bullet's picture, so the completion never reaches a state that is gone.
    _animation = tween::NewSequence().SetTarget(*_spriteTransform);
    // The lambdas refer to the renderer itself, not to the local name, so they outlive Start for
    // as long as the renderer exists.
    _animation.Join(tween::ToOf(
        sprite, [&sprite] { return sprite.color; }, [&sprite](engine::Color c) { sprite.color = c; }, _endColor,
        _duration));
    _animation.Join(tween::ScaleTo(*_spriteTransform, _scaleValue, _duration));
    // The sprite grows to the value itself, the shadow to a multiple of its own scale: with a
    // value of 2, a shadow at 0.5 ends at 1.
    if (_shadowTransform)
        _animation.Join(
            tween::ScaleTo(*_shadowTransform, _shadowTransform->GetTransform().LocalScale() * _scaleValue, _duration));
    _animation.OnComplete([this] {
        GetState()->Next();
        GetState()->Finish();
    });
}

void ScaleColorViewAnimator::Finish() { _animation.Kill(); }

}  // namespace attacks::bullets::staticBullet::bomb::state
