/*
 * Moves a thrown bullet's picture up and down while something else carries the bullet over the
 * plane. Start builds one sequence of a rise and a fall, and its update callbacks take the
 * picture's current height to switch the collider and scale the shadow. The height is read from
 * the picture itself, so the three stay in step without a clock of their own. Finish stops the
 * sequence.
 */
#include "game/attacks/bullets/fromToBullet/curved/state/CurvedViewAnimator.h"

#include "game/attacks/bullets/BulletUtils.h"
#include "tween/ObjectTweens.h"

namespace attacks::bullets::fromToBullet::curved::state {

CurvedViewAnimator::CurvedViewAnimator(engine::Ref<engine::Collider> collider2d, int maxHeight, float duration,
                                       float heightToAttack, engine::Ref<engine::SceneObject> spriteTransform,
                                       engine::Ref<engine::SceneObject> shadowTransform, float minShadowScale,
                                       float bulletHeight)
    : _collider2d(std::move(collider2d)),
      _maxHeight(maxHeight),
      _duration(duration),
      _heightToAttack(heightToAttack),
      _spriteTransform(std::move(spriteTransform)),
      _shadowTransform(std::move(shadowTransform)),
      _minShadowScale(minShadowScale),
      _bulletHeight(bulletHeight) {}

void CurvedViewAnimator::Start() {
    // The shadow's scale at this moment counts as its full size, so it must not have been shrunk
    // yet. With a scale of 2 and _minShadowScale 0.7 the smallest shadow is 1.4. Only x is read,
    // and it later serves for all three axes.
    float maxShadowScale = _shadowTransform->GetTransform().LocalScale().x;
    float minShadowScale = maxShadowScale * _minShadowScale;
    float half = _duration * 0.5f;
    // OutSine slows the rise towards the top and InSine starts the fall slowly, so the two halves
    // meet at the peak without a jolt.
    auto rise = tween::LocalMoveYTo(*_spriteTransform, static_cast<float>(_maxHeight), half)
                    .SetEase(tween::Ease::OutSine)
                    .OnUpdate([this] { UpdateCollider(); });
    auto fall = tween::LocalMoveYTo(*_spriteTransform, _bulletHeight, half)
                    .SetEase(tween::Ease::InSine)
                    .OnUpdate([this] { UpdateCollider(); });
    _animationSequence = tween::NewSequence().Append(rise).Append(fall).OnUpdate(
        [this, minShadowScale, maxShadowScale] { UpdateShadow(minShadowScale, maxShadowScale); });
}

// The callbacks hold `this`, so the sequence must not outlive the animator's state.
void CurvedViewAnimator::Finish() { _animationSequence.Kill(); }

// The limit itself counts as low: with _heightToAttack 0.5 the collider is on at 0.5 and off at
// 0.6. The fall stops at _bulletHeight, so a bullet can hit on landing only if _heightToAttack is
// at least that.
void CurvedViewAnimator::UpdateCollider() {
    engine::Collider* collider = _collider2d.Get();
    if (!collider) return;
    bool isLow = SpriteHeight() <= _heightToAttack;
    // Touches the collider only when the answer changes, not on each update.
    if (collider->Enabled() != isLow) collider->SetEnabled(isLow);
}

void CurvedViewAnimator::UpdateShadow(float minShadowScale, float maxShadowScale) {
    float scale = BulletUtils::CalculateShadowScaleBySpriteYPos(SpriteHeight(), _bulletHeight,
                                                                static_cast<float>(_maxHeight), minShadowScale,
                                                                maxShadowScale);
    _shadowTransform->GetTransform().SetLocalScale({scale, scale, scale});
}

float CurvedViewAnimator::SpriteHeight() const { return _spriteTransform->GetTransform().LocalPosition().y; }

}  // namespace attacks::bullets::fromToBullet::curved::state
