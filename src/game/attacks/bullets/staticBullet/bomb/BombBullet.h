#pragma once

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Vector.h"
#include "game/attacks/bullets/PositionBullet.h"
#include "game/attacks/bullets/WarningCircle.h"

namespace attacks::bullets::staticBullet::bomb {

// A bomb on one cell that marks it and the two cells beside it, swells and turns
// red for `duration`, and is gone; whatever touches it first ends it at once.
class BombBullet : public engine::Cloneable<BombBullet, PositionBullet> {
public:
    engine::Ref<engine::SpriteRenderer> sprite;
    engine::Ref<engine::SceneObject> spriteTransform;
    engine::Ref<engine::SceneObject> shadowTransform;
    float maxScale = 1;
    float duration = 1;
    engine::Ref<WarningCircle> warningCircle;  // a template, or none for no warning
    engine::Color warningCircleColor;
    float warningCircleDuration = 0;

    // `targetPosition` should be a cell of the outer ring: its neighbours there are marked too.
    engine::SceneObject& NewInstance(const data::PositionData& targetPosition) override;

protected:
    std::unique_ptr<core::state::IState> Alive(core::state::StatesHolder& statesHolder) override;

private:
    engine::Vec2 _toNextClockwise;
    engine::Vec2 _toNextCounterClockwise;
};

}  // namespace attacks::bullets::staticBullet::bomb
