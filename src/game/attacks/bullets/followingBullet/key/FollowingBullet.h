#pragma once

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "game/attacks/bullets/PositionBullet.h"
#include "game/attacks/bullets/followingBullet/key/state/FollowingPhysicsProcessor.h"

namespace attacks::bullets::followingBullet::key {

// A key that appears on a cell and then circles the arena towards the player
// (or away from it) for as long as it lives; it is gone at its first contact.
// It never ends by itself.
class FollowingBullet : public engine::Cloneable<FollowingBullet, PositionBullet> {
public:
    using Direction = state::FollowingPhysicsProcessor::Direction;

    engine::Ref<engine::SpriteRenderer> bulletSpriteRenderer;
    engine::Ref<engine::SpriteRenderer> shadowSpriteRenderer;
    engine::Ref<engine::SceneObject> spriteTransform;
    engine::Ref<engine::SceneObject> shadowTransform;
    Direction direction = Direction::ToPlayer;
    float appearDurationInSec = 0.5f;

    engine::SceneObject& NewInstance(const data::PositionData& targetPosition) override;

protected:
    std::unique_ptr<core::state::IState> Initializing(core::state::StatesHolder& statesHolder) override;
    std::unique_ptr<core::state::IState> Alive(core::state::StatesHolder& statesHolder) override;
    // Finds the player by its tag, then builds the chains.
    void OnCreate() override;

    engine::Ref<engine::SceneObject> _player;
};

}  // namespace attacks::bullets::followingBullet::key
