#pragma once

#include "game/attacks/bullets/fromToBullet/TravellingBullet.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Vector.h"
#include "tween/Ease.h"

namespace attacks::bullets::fromToBullet {

// A cloud drifting in while it appears; past its target it drifts on outward
// while fading. It drifts through whatever it touches.
class CloudFromToBullet : public engine::Cloneable<CloudFromToBullet, TravellingBullet> {
public:
    engine::Ref<engine::SpriteRenderer> bulletSpriteRenderer;
    engine::Ref<engine::SceneObject> spriteTransform;
    float duration = 1;
    float destroyingDuration = 0.5f;
    tween::Ease ease = tween::Ease::Linear;  // of the drift in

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
