#pragma once

#include "engine/Collider.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "game/attacks/bullets/PositionBullet.h"
#include "game/common/FieldLayer.h"

namespace attacks::bullets::staticBullet::frozenWall {

// A wall on one cell of a ring: it grows in, then holds its cell in the arena
// registry until something pushes it out (a newer wall on the cell, a clear of
// the arena, a sweep by tag); it then shrinks away. It never ends by itself and
// ignores contacts: it hurts only through the player's own damage rule.
class StaticBullet : public engine::Cloneable<StaticBullet, PositionBullet> {
public:
    float appearDurationInSec = 0.5f;
    float deathDurationInSec = 0.5f;
    common::FieldLayer layer = common::FieldLayer::Far;  // the ring whose cell it holds
    engine::Ref<engine::Collider> collider2d;
    engine::Ref<engine::SpriteRenderer> bulletSpriteRenderer;
    engine::Ref<engine::SpriteRenderer> shadowSpriteRenderer;
    engine::Ref<engine::SceneObject> spriteTransform;
    engine::Ref<engine::SceneObject> shadowTransform;

    engine::SceneObject& NewInstance(const data::PositionData& targetPosition) override;

protected:
    std::unique_ptr<core::state::IState> Initializing(core::state::StatesHolder& statesHolder) override;
    std::unique_ptr<core::state::IState> Alive(core::state::StatesHolder& statesHolder) override;
    std::unique_ptr<core::state::IStatesHolder> BuildOnCollideStatesHolder() override { return nullptr; }
    std::unique_ptr<core::state::IStatesHolder> BuildOnForceDestroyStatesHolder() override;
};

}  // namespace attacks::bullets::staticBullet::frozenWall
