#pragma once

#include "engine/Collider.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "game/attacks/bullets/PositionBullet.h"

namespace attacks::bullets::fallingBullet::floatingBullet {

// A bullet that rises out of a cell to its floating height (the picture's
// authored height), bobs once, and falls back; it hurts only while low. Its
// moving picture shows for the later part of each way, upside down on the way down.
class FloatingBullet : public engine::Cloneable<FloatingBullet, PositionBullet> {
public:
    engine::Sprite idleSprite;
    engine::Sprite movingSprite;
    engine::Ref<engine::SpriteRenderer> sprite;
    engine::Ref<engine::SceneObject> spriteTransform;
    engine::Ref<engine::SceneObject> shadowTransform;
    int heightToAttack = 0;
    float changeSpriteOffsetPercent = 0.5f;
    engine::Ref<engine::Collider> collider2d;
    float appearDurationInSec = 0.5f;
    float fallingDurationInSec = 0.5f;
    float waitingBeforeDestroyDurationInSec = 1;

    engine::SceneObject& NewInstance(const data::PositionData& targetPosition) override;

protected:
    std::unique_ptr<core::state::IState> Initializing(core::state::StatesHolder& statesHolder) override;
    std::unique_ptr<core::state::IState> Alive(core::state::StatesHolder& statesHolder) override;
    std::unique_ptr<core::state::IState> Destroying(core::state::StatesHolder& statesHolder) override;
    std::unique_ptr<core::state::IStatesHolder> BuildOnCollideStatesHolder() override { return nullptr; }

private:
    std::unique_ptr<core::state::IState> Moving(core::state::StatesHolder& statesHolder, float fromY, float toY,
                                                float duration, tween::Ease ease);

    float _floatingHeight = 0;  // the picture's height when the bullet was made
};

}  // namespace attacks::bullets::fallingBullet::floatingBullet
