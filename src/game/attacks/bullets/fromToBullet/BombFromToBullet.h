#pragma once

#include "game/attacks/bullets/fromToBullet/TravellingBullet.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Vector.h"

namespace attacks::bullets::fromToBullet {

// A bomb that grows on its way. Touching something on the way, it explodes: it
// pulses where it is for a second and vanishes.
class BombFromToBullet final : public engine::Cloneable<BombFromToBullet, TravellingBullet> {
public:
    engine::Ref<engine::SceneObject> spriteTransform;
    engine::Ref<engine::SceneObject> shadowTransform;
    float duration = 1;

    // Starts three quarters of a unit out from the centre towards the cell; `speedScale` is not used.
    engine::SceneObject& NewInstance(const data::PositionData& from, const data::PositionData& to,
                                     float speedScale) override;

protected:
    std::unique_ptr<core::state::IState> Alive(core::state::StatesHolder& statesHolder) override;
    // The explosion, announced as a collision when it begins, then the end without a word.
    std::unique_ptr<core::state::IStatesHolder> BuildOnCollideStatesHolder() override;

private:
    static constexpr float ExplosionMinScale = 0.5f;
    static constexpr float ExplosionMaxScale = 2;
    static constexpr float ExplosionStepDurationInSec = 0.25f;
    static constexpr float ExplosionDurationInSec = 1;
};

}  // namespace attacks::bullets::fromToBullet
