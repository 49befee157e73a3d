#pragma once

#include "game/attacks/bullets/fallingBullet/FallingPositionBullet.h"
#include "tween/Curve.h"

namespace attacks::bullets::fallingBullet::bouncing {

// A bullet that fades in high above a cell and comes down along an authored
// curve (a bounce, say); it is gone the moment the curve ends.
class BouncingBullet : public engine::Cloneable<BouncingBullet, FallingPositionBullet> {
public:
    tween::Curve animationCurve{{0, 0}, {1, 1}};  // the share of the fall made by each moment of it
    float appearDurationInSec = 0.5f;
    float fallingDurationInSec = 1;
    float maxShadowScale = 1;  // replaced by the shadow's own scale when a bullet is made

    engine::SceneObject& NewInstance(const data::PositionData& targetPosition) override;

protected:
    std::unique_ptr<core::state::IState> Initializing(core::state::StatesHolder& statesHolder) override;
    std::unique_ptr<core::state::IState> Alive(core::state::StatesHolder& statesHolder) override;
    std::unique_ptr<core::state::IStatesHolder> BuildOnCollideStatesHolder() override { return nullptr; }
};

}  // namespace attacks::bullets::fallingBullet::bouncing
