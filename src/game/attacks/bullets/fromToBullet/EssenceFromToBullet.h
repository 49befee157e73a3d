#pragma once

#include "game/attacks/bullets/fromToBullet/TravellingBullet.h"
#include "engine/Vector.h"

namespace attacks::bullets::fromToBullet {

// Flies out to a cell, waits there and flies back to where it started; its first
// contact ends it.
class EssenceFromToBullet : public engine::Cloneable<EssenceFromToBullet, TravellingBullet> {
public:
    float appearDurationInSec = 1;
    float disappearDurationInSec = 1;
    float waitSec = 1;

    // Starts half a unit out from the centre towards the cell; `speedScale` is not used.
    engine::SceneObject& NewInstance(const data::PositionData& from, const data::PositionData& to,
                                     float speedScale) override;

protected:
    std::unique_ptr<core::state::IState> Initializing(core::state::StatesHolder& statesHolder) override;
    std::unique_ptr<core::state::IState> Alive(core::state::StatesHolder& statesHolder) override;
    std::unique_ptr<core::state::IState> Destroying(core::state::StatesHolder& statesHolder) override;
};

}  // namespace attacks::bullets::fromToBullet
