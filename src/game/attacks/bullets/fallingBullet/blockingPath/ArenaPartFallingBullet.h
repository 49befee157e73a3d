#pragma once

#include "game/attacks/bullets/fallingBullet/FallingPositionBullet.h"

namespace attacks::bullets::fallingBullet::blockingPath {

// A piece of the arena that falls onto an outer-ring cell, holds the cell for a
// while (the player cannot step onto it; a bullet that held it is pushed out as
// it lands), then lets it go and vanishes.
class ArenaPartFallingBullet : public engine::Cloneable<ArenaPartFallingBullet, FallingPositionBullet> {
public:
    float fallingDurationInSec = 0.5f;
    float waitingInSec = 1;
    float destroyingInSec = 0.3f;
    float warningCircleDuration = 0;

    engine::SceneObject& NewInstance(const data::PositionData& targetPosition) override {
        return CloneFalling(targetPosition);
    }

protected:
    std::unique_ptr<core::state::IState> Initializing(core::state::StatesHolder& statesHolder) override;
    std::unique_ptr<core::state::IState> Alive(core::state::StatesHolder& statesHolder) override;
    std::unique_ptr<core::state::IState> Destroying(core::state::StatesHolder& statesHolder) override;
    std::unique_ptr<core::state::IStatesHolder> BuildOnCollideStatesHolder() override { return nullptr; }
};

}  // namespace attacks::bullets::fallingBullet::blockingPath
