/*
 * One tween drives the picture's local height, and each update hands the new height on to the
 * collider and the sprite changer. Its completion moves the owning state on, so SetState must come
 * before that.
 */
#include "game/attacks/bullets/fallingBullet/floatingBullet/state/MoveYViewAnimator.h"

#include "game/attacks/bullets/core/state/State.h"
#include "tween/ObjectTweens.h"

namespace attacks::bullets::fallingBullet::floatingBullet::state {

MoveYViewAnimator::MoveYViewAnimator(float fromY, float toY, float duration, int heightToAttack,
                                     engine::Ref<engine::SceneObject> spriteTransform,
                                     engine::Ref<engine::SceneObject> shadowTransform,
                                     engine::Ref<engine::Collider> collider, MoveYSpriteChanger spriteChanger,
                                     tween::Ease ease)
    : _fromY(fromY),
      _toY(toY),
      _duration(duration),
      _heightToAttack(heightToAttack),
      _spriteTransform(std::move(spriteTransform)),
      _shadowTransform(std::move(shadowTransform)),
      _collider(std::move(collider)),
      _spriteChanger(std::move(spriteChanger)),
      _ease(ease) {}

void MoveYViewAnimator::Start() {
    engine::Transform& sprite = _spriteTransform->GetTransform();
    engine::Vec3 local = sprite.LocalPosition();
    // The tween is given only its goal, so the picture is put at the starting height first; x and
    // z are kept.
    sprite.SetLocalPosition({local.x, _fromY, local.z});
    _tween = tween::LocalMoveYTo(*_spriteTransform, _toY, _duration)
                 .SetEase(_ease)
                 .OnUpdate([this] {
                     // The limit itself counts as low: with `heightToAttack` 1 the collider is on
                     // at 1 and off at 1.2. A rise past it therefore turns the collider off on the
                     // way, and a fall turns it on.
                     bool isLow = _spriteTransform->GetTransform().LocalPosition().y <= static_cast<float>(_heightToAttack);
                     if (_collider) _collider->SetEnabled(isLow);
                     _spriteChanger.OnMoveY(*_spriteTransform);
                 })
                 .OnComplete([this] {
                     GetState()->Next();
                     GetState()->Finish();
                 });
}

// The tween's callbacks hold this animator, so the tween must not run on after the animator is
// gone.
void MoveYViewAnimator::Finish() { _tween.Kill(); }

}  // namespace attacks::bullets::fallingBullet::floatingBullet::state
