/*
 * Drops the sprite to local height 0 with one tween and derives the shadow scale and the collider
 * switch from the height that tween has reached. Start reads the top height once and hands it to
 * OnFall, which runs on the tween's updates, so both effects follow whichever easing was given.
 * Landing can also move the state on, if the flag asks for it, and Finish kills the tween.
 */
#include "game/attacks/bullets/fallingBullet/spikes/state/FallingViewAnimator.h"

#include "game/attacks/bullets/BulletUtils.h"
#include "game/attacks/bullets/core/state/State.h"
#include "tween/ObjectTweens.h"

namespace attacks::bullets::fallingBullet::spikes::state {

FallingViewAnimator::FallingViewAnimator(engine::Ref<engine::SceneObject> spriteTransform,
                                         engine::Ref<engine::SceneObject> shadowTransform, float minShadowScale,
                                         float maxShadowScale, int heightToAttack,
                                         engine::Ref<engine::Collider> collider, float duration, tween::Ease ease,
                                         bool finishStateOnComplete)
    : _spriteTransform(std::move(spriteTransform)),
      _shadowTransform(std::move(shadowTransform)),
      _minShadowScale(minShadowScale),
      _maxShadowScale(maxShadowScale),
      _heightToAttack(heightToAttack),
      _collider(std::move(collider)),
      _duration(duration),
      _ease(ease),
      _finishStateOnComplete(finishStateOnComplete) {}

// Only this constructor fills _animationCurve; _ease then keeps its Linear default, and Start
// ignores it.
FallingViewAnimator::FallingViewAnimator(engine::Ref<engine::SceneObject> spriteTransform,
                                         engine::Ref<engine::SceneObject> shadowTransform, float minShadowScale,
                                         float maxShadowScale, int heightToAttack,
                                         engine::Ref<engine::Collider> collider, float duration,
                                         tween::Curve animationCurve, bool finishStateOnComplete)
    : _spriteTransform(std::move(spriteTransform)),
      _shadowTransform(std::move(shadowTransform)),
      _minShadowScale(minShadowScale),
      _maxShadowScale(maxShadowScale),
      _heightToAttack(heightToAttack),
      _collider(std::move(collider)),
      _duration(duration),
      _animationCurve(std::move(animationCurve)),
      _finishStateOnComplete(finishStateOnComplete) {}

void FallingViewAnimator::Start() {
    // Read before the tween moves the sprite: OnFall needs the height the fall began at as the top
    // of its shadow range.
    float topHeight = _spriteTransform->GetTransform().LocalPosition().y;
    _tween = tween::LocalMoveYTo(*_spriteTransform, 0, _duration).OnUpdate([this, topHeight] { OnFall(topHeight); });
    if (_animationCurve)
        _tween.SetEase(*_animationCurve);
    else
        _tween.SetEase(_ease);
    // With the flag off, landing leaves the state running, so something else in the state has to
    // end it.
    _tween.OnComplete([this] {
        if (!_finishStateOnComplete) return;
        GetState()->Next();
        GetState()->Finish();
    });
}

// The tween's callbacks capture this object, so the tween must not run on after the state is over.
void FallingViewAnimator::Finish() { _tween.Kill(); }

void FallingViewAnimator::OnFall(float topHeight) {
    float height = _spriteTransform->GetTransform().LocalPosition().y;
    // The switch works both ways because a bouncing curve can lift the sprite again: with
    // _heightToAttack 1 the collider is off at 1.5, on at 1, and off again at 1.2 on the rebound.
    if (engine::Collider* collider = _collider.Get()) {
        if (height <= static_cast<float>(_heightToAttack))
            collider->SetEnabled(true);
        else if (collider->Enabled())
            collider->SetEnabled(false);
    }
    // The shadow is optional; the collider is handled first, so it is switched even when there is
    // no shadow.
    if (!_shadowTransform) return;
    // A picture that starts on the ground has nothing to fall from: its shadow is full size.
    float scale = topHeight > 0 ? BulletUtils::CalculateShadowScaleBySpriteYPos(height, 0, topHeight, _minShadowScale,
                                                                                _maxShadowScale)
                                : _maxShadowScale;
    _shadowTransform->GetTransform().SetLocalScale({scale, scale, scale});
}

}  // namespace attacks::bullets::fallingBullet::spikes::state
