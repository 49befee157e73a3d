#pragma once

#include "game/attacks/bullets/fromToBullet/TravellingBullet.h"
#include "engine/Collider.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Vector.h"

namespace attacks::bullets::fromToBullet {

// A straight flight while growing from nothing; past its target it flies on
// outward while fading. It flies through whatever it touches.
class ScalingFromToBullet : public engine::Cloneable<ScalingFromToBullet, TravellingBullet> {
public:
    engine::Ref<engine::SpriteRenderer> bulletSpriteRenderer;
    engine::Ref<engine::SpriteRenderer> shadowSpriteRenderer;
    engine::Ref<engine::SceneObject> spriteTransform;
    engine::Ref<engine::SceneObject> shadowTransform;
    engine::Ref<engine::Collider> collider2d;  // may be null
    float duration = 1;
    float destroyingDuration = 0.5f;

    // `speedScale` is kept but changes nothing.
    engine::SceneObject& NewInstance(const data::PositionData& from, const data::PositionData& to,
                                     float speedScale) override;

protected:
    std::unique_ptr<core::state::IState> Alive(core::state::StatesHolder& statesHolder) override;
    std::unique_ptr<core::state::IState> Destroying(core::state::StatesHolder& statesHolder) override;
    std::unique_ptr<core::state::IStatesHolder> BuildOnCollideStatesHolder() override { return nullptr; }

private:
    float _speedScale = 1;
};

}  // namespace attacks::bullets::fromToBullet
