#pragma once

#include "game/attacks/bullets/fallingBullet/FallingPositionBullet.h"

namespace attacks::bullets::fallingBullet::spikes {

// A spike that fades in high above a cell, falls onto it and vanishes. It hurts
// only from the moment it comes down to `heightToAttack` until it lands; its
// shadow grows on the cell as it falls.
class FallingBullet : public engine::Cloneable<FallingBullet, FallingPositionBullet> {
public:
    float maxShadowScale = 1;  // replaced by the shadow's own scale when a spike is made
    float warningDuration = 0;
    float appearDurationInSec = 0.5f;
    float fallingDurationInSec = 0.5f;
    float waitingBeforeDestroyDurationInSec = 0.3f;

    engine::SceneObject& NewInstance(const data::PositionData& targetPosition) override;

protected:
    std::unique_ptr<core::state::IState> Initializing(core::state::StatesHolder& statesHolder) override;
    std::unique_ptr<core::state::IState> Alive(core::state::StatesHolder& statesHolder) override;
    std::unique_ptr<core::state::IState> Destroying(core::state::StatesHolder& statesHolder) override;
    std::unique_ptr<core::state::IStatesHolder> BuildOnCollideStatesHolder() override { return nullptr; }
};

}  // namespace attacks::bullets::fallingBullet::spikes
