#pragma once

#include "engine/Collider.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Vector.h"
#include "game/attacks/bullets/PositionBullet.h"
#include "game/attacks/bullets/WarningCircle.h"

namespace attacks::bullets::fallingBullet::spikes {

// A spike that fades in high above a cell, falls onto it and vanishes. It hurts
// only from the moment it comes down to `heightToAttack` until it lands; its
// shadow grows on the cell as it falls.
class FallingBullet : public engine::Cloneable<FallingBullet, PositionBullet> {
public:
    engine::Ref<engine::SpriteRenderer> bulletSpriteRenderer;
    engine::Ref<engine::SpriteRenderer> shadowSpriteRenderer;
    engine::Ref<engine::SceneObject> spriteTransform;
    engine::Ref<engine::SceneObject> shadowTransform;
    float minShadowScale = 0.3f;  // of the landed shadow, while the spike is at the top
    float maxShadowScale = 1;     // replaced by the shadow's own scale when a spike is made
    int heightToAttack = 0;
    engine::Ref<engine::Collider> collider2d;
    engine::Ref<WarningCircle> warningCircle;  // a template, or none for no warning
    engine::Color warningCircleColor;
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
