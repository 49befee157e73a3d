#pragma once

#include "engine/Collider.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Vector.h"
#include "game/attacks/bullets/PositionBullet.h"
#include "game/attacks/bullets/WarningCircle.h"
#include "tween/Curve.h"

namespace attacks::bullets::fallingBullet::bouncing {

// A bullet that fades in high above a cell and comes down along an authored
// curve (a bounce, say); it is gone the moment the curve ends.
class BouncingBullet : public engine::Cloneable<BouncingBullet, PositionBullet> {
public:
    engine::Ref<engine::SpriteRenderer> bulletSpriteRenderer;
    engine::Ref<engine::SpriteRenderer> shadowSpriteRenderer;
    engine::Ref<engine::SceneObject> spriteTransform;
    engine::Ref<engine::SceneObject> shadowTransform;
    int heightToAttack = 0;
    engine::Ref<engine::Collider> collider2d;
    engine::Ref<WarningCircle> warningCircle;  // a template, or none for no warning
    engine::Color warningCircleColor;
    tween::Curve animationCurve{{0, 0}, {1, 1}};  // the share of the fall made by each moment of it
    float appearDurationInSec = 0.5f;
    float fallingDurationInSec = 1;
    float minShadowScale = 0.3f;
    float maxShadowScale = 1;  // replaced by the shadow's own scale when a bullet is made

    engine::SceneObject& NewInstance(const data::PositionData& targetPosition) override;

protected:
    std::unique_ptr<core::state::IState> Initializing(core::state::StatesHolder& statesHolder) override;
    std::unique_ptr<core::state::IState> Alive(core::state::StatesHolder& statesHolder) override;
    std::unique_ptr<core::state::IStatesHolder> BuildOnCollideStatesHolder() override { return nullptr; }
};

}  // namespace attacks::bullets::fallingBullet::bouncing
