/*
 * Subscribes to the damage stream of the Health on the same object and answers each event by
 * restarting one colour tween, held in _animation so that a new hit or destruction can stop it.
 */
#include "game/enemy/common/DamageAnimator.h"

#include "engine/SceneObject.h"
#include "tween/Ease.h"
#include "tween/ValueTweens.h"

namespace enemy::common {

void DamageAnimator::Start() {
    _health = Object().GetComponent<::common::Health>();
    _health->ObserveDamage().Subscribe([this](int) { PlayOnce(); }).AddTo(*_disposable);
}

void DamageAnimator::OnDestroyed() {
    _animation->Kill();
    _disposable->Dispose();
}

void DamageAnimator::PlayOnce() {
    engine::SpriteRenderer& sprite = *spriteRenderer;
    // Setting damageColor, or fading to opaque white, would make a hidden sprite visible.
    if (sprite.color.a == 0) return;
    // The old tween stops before the colour is set, or it would go on writing its own fade over
    // the new flash.
    _animation->Kill();
    sprite.color = damageColor;
    *_animation = tween::ToOf(
                      sprite, [&sprite] { return sprite.color; }, [&sprite](engine::Color c) { sprite.color = c; },
                      engine::Color::White(), duration)
                      .SetEase(tween::Ease::Linear);
}

}  // namespace enemy::common
