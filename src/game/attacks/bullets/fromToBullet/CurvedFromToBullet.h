#pragma once

#include "game/attacks/bullets/fromToBullet/TravellingBullet.h"
#include "engine/Collider.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Vector.h"

namespace attacks::bullets::fromToBullet {

// A thrown object on an arc, which can only hit near the ground; it ends where
// it lands and flies through whatever it touches.
class CurvedFromToBullet : public engine::Cloneable<CurvedFromToBullet, TravellingBullet> {
public:
    engine::Ref<engine::Collider> collider2d;
    int maxHeight = 0;         // local height of the top of the arc
    float heightToAttack = 0;  // local height at or under which it can hit
    engine::Ref<engine::SceneObject> spriteTransform;
    engine::Ref<engine::SceneObject> shadowTransform;
    float minShadowScale = 0.7f;
    float duration = 1;
    float bulletHeight = 0.3f;  // local height at which it lands

    // `speedScale` multiplies the flight time.
    engine::SceneObject& NewInstance(const data::PositionData& from, const data::PositionData& to,
                                     float speedScale) override;

protected:
    std::unique_ptr<core::state::IState> Alive(core::state::StatesHolder& statesHolder) override;
    std::unique_ptr<core::state::IStatesHolder> BuildOnCollideStatesHolder() override { return nullptr; }

private:
    float _speedScale = 1;
};

}  // namespace attacks::bullets::fromToBullet
