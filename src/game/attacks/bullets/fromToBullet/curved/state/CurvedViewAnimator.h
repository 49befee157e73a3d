#pragma once

#include "game/attacks/bullets/core/state/processors/core/adapters/ViewAnimatorAdapter.h"
#include "engine/Collider.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "tween/Sequence.h"

namespace attacks::bullets::fromToBullet::curved::state {

// The arc of a thrown bullet: its picture goes up to `maxHeight` and down to
// `bulletHeight` over the flight, its shadow shrinks as it rises, and it can hit
// only while it is low. It never ends its state; the flight lands with it.
class CurvedViewAnimator : public core::state::processors::core::adapters::ViewAnimatorAdapter {
public:
    // `collider2d` may be null.
    CurvedViewAnimator(engine::Ref<engine::Collider> collider2d, int maxHeight, float duration, float heightToAttack,
                       engine::Ref<engine::SceneObject> spriteTransform,
                       engine::Ref<engine::SceneObject> shadowTransform, float minShadowScale, float bulletHeight);

    void Start() override;
    void Finish() override;

private:
    // On near the ground, off above it.
    void UpdateCollider();
    void UpdateShadow(float minShadowScale, float maxShadowScale);
    float SpriteHeight() const;

    engine::Ref<engine::Collider> _collider2d;
    int _maxHeight;
    float _duration;
    float _heightToAttack;
    engine::Ref<engine::SceneObject> _spriteTransform;
    engine::Ref<engine::SceneObject> _shadowTransform;
    float _minShadowScale;
    float _bulletHeight;
    tween::Sequence _animationSequence;
};

}  // namespace attacks::bullets::fromToBullet::curved::state
