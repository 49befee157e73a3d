#pragma once

#include "engine/Collider.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "game/attacks/bullets/core/state/processors/core/adapters/ViewAnimatorAdapter.h"
#include "game/attacks/bullets/fallingBullet/floatingBullet/MoveYSpriteChanger.h"
#include "tween/Ease.h"
#include "tween/Tween.h"

namespace attacks::bullets::fallingBullet::floatingBullet::state {

// Moves the picture from one height to another, its collider on exactly while it
// is at or below `heightToAttack`, its picture changed on the way; the end of the
// move ends the state. The shadow stays as it is.
class MoveYViewAnimator : public core::state::processors::core::adapters::ViewAnimatorAdapter {
public:
    MoveYViewAnimator(float fromY, float toY, float duration, int heightToAttack,
                      engine::Ref<engine::SceneObject> spriteTransform, engine::Ref<engine::SceneObject> shadowTransform,
                      engine::Ref<engine::Collider> collider, MoveYSpriteChanger spriteChanger, tween::Ease ease);

    void Start() override;
    void Finish() override;

private:
    float _fromY;
    float _toY;
    float _duration;
    int _heightToAttack;
    engine::Ref<engine::SceneObject> _spriteTransform;
    engine::Ref<engine::SceneObject> _shadowTransform;
    engine::Ref<engine::Collider> _collider;
    MoveYSpriteChanger _spriteChanger;
    tween::Ease _ease;
    tween::Tween _tween;
};

}  // namespace attacks::bullets::fallingBullet::floatingBullet::state
