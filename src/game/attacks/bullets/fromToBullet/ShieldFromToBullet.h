#pragma once

#include "game/attacks/bullets/fromToBullet/TravellingBullet.h"
#include "engine/Collider.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Vector.h"

namespace attacks::bullets::fromToBullet {

// Rises into view where it starts, waits, then flies; past its target it flies
// on outward while fading. It flies through whatever it touches.
class ShieldFromToBullet : public engine::Cloneable<ShieldFromToBullet, TravellingBullet> {
public:
    float fromY = 0;  // the local height the picture rises from
    engine::Ref<engine::SpriteRenderer> bulletSpriteRenderer;
    engine::Ref<engine::SpriteRenderer> shadowSpriteRenderer;
    engine::Ref<engine::SceneObject> spriteTransform;
    engine::Ref<engine::Collider> collider2d;
    float appearDuration = 1;
    float moveDuration = 1;
    float destroyingDuration = 0.5f;

    // `speedScale` divides every time of the bullet.
    engine::SceneObject& NewInstance(const data::PositionData& from, const data::PositionData& to,
                                     float speedScale) override;

protected:
    std::unique_ptr<core::state::IState> Initializing(core::state::StatesHolder& statesHolder) override;
    std::unique_ptr<core::state::IState> Alive(core::state::StatesHolder& statesHolder) override;
    std::unique_ptr<core::state::IState> Destroying(core::state::StatesHolder& statesHolder) override;
    std::unique_ptr<core::state::IStatesHolder> BuildOnCollideStatesHolder() override { return nullptr; }

private:
    float _speedScale = 1;
};

}  // namespace attacks::bullets::fromToBullet
