#pragma once

#include "engine/Collider.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Vector.h"
#include "game/attacks/bullets/PositionBullet.h"
#include "game/attacks/bullets/WarningCircle.h"

namespace attacks::bullets::fallingBullet::blockingPath {

// A piece of the arena that falls onto an outer-ring cell, holds the cell for a
// while (the player cannot step onto it; a bullet that held it is pushed out as
// it lands), then lets it go and vanishes.
class ArenaPartFallingBullet : public engine::Cloneable<ArenaPartFallingBullet, PositionBullet> {
public:
    engine::Ref<engine::SpriteRenderer> bulletSpriteRenderer;
    engine::Ref<engine::SpriteRenderer> shadowSpriteRenderer;
    engine::Ref<engine::SceneObject> spriteTransform;
    engine::Ref<engine::SceneObject> shadowTransform;
    int heightToAttack = 0;
    engine::Ref<engine::Collider> collider2d;
    float minShadowScale = 0.3f;
    float fallingDurationInSec = 0.5f;
    float waitingInSec = 1;
    float destroyingInSec = 0.3f;
    engine::Ref<WarningCircle> warningCircle;  // a template, or none for no warning
    engine::Color warningCircleColor;
    float warningCircleDuration = 0;

    engine::SceneObject& NewInstance(const data::PositionData& targetPosition) override;

protected:
    std::unique_ptr<core::state::IState> Initializing(core::state::StatesHolder& statesHolder) override;
    std::unique_ptr<core::state::IState> Alive(core::state::StatesHolder& statesHolder) override;
    std::unique_ptr<core::state::IState> Destroying(core::state::StatesHolder& statesHolder) override;
    std::unique_ptr<core::state::IStatesHolder> BuildOnCollideStatesHolder() override { return nullptr; }
};

}  // namespace attacks::bullets::fallingBullet::blockingPath
