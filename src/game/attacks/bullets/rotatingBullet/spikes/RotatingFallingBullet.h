#pragma once

#include "engine/Collider.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Vector.h"
#include "game/attacks/bullets/IFromToBullet.h"
#include "game/attacks/bullets/WarningCircle.h"
#include "game/attacks/bullets/core/Bullet.h"
#include "game/data/PositionData.h"

namespace attacks::bullets::rotatingBullet::spikes {

// A spike that falls while it travels the short way around the ring from one
// cell to another, lies there a moment and vanishes; it hurts only while low.
class RotatingFallingBullet : public engine::Cloneable<RotatingFallingBullet, core::Bullet>, public IFromToBullet {
public:
    engine::Ref<engine::Collider> collider2d;
    engine::Ref<engine::SpriteRenderer> sprite;
    engine::Ref<engine::SpriteRenderer> shadow;
    engine::Ref<engine::SceneObject> spriteTransform;
    engine::Ref<engine::SceneObject> shadowTransform;
    float minShadowScale = 0.3f;
    int heightToAttack = 0;
    float durationInSec = 1;
    float waitingDurationInSec = 0.3f;
    float deathDurationInSec = 0.3f;
    engine::Ref<WarningCircle> warningCircle;  // a template, or none for no warning
    engine::Color warningCircleColor;
    float warningDuration = 0;

    // `speedScale` is not used.
    engine::SceneObject& NewInstance(const data::PositionData& from, const data::PositionData& to,
                                     float speedScale) override;

    // The cell it lands on.
    const data::PositionData& TargetPosition() const { return _toCell; }

protected:
    std::unique_ptr<core::state::IState> Initializing(core::state::StatesHolder& statesHolder) override;
    std::unique_ptr<core::state::IState> Alive(core::state::StatesHolder& statesHolder) override;
    std::unique_ptr<core::state::IState> Destroying(core::state::StatesHolder& statesHolder) override;
    std::unique_ptr<core::state::IStatesHolder> BuildOnCollideStatesHolder() override { return nullptr; }

private:
    data::PositionData _fromCell;
    data::PositionData _toCell;
};

}  // namespace attacks::bullets::rotatingBullet::spikes
