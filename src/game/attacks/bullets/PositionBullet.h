#pragma once

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Vector.h"
#include "game/attacks/bullets/IPositionBullet.h"
#include "game/attacks/bullets/WarningCircle.h"
#include "game/attacks/bullets/core/Bullet.h"
#include "game/data/PositionData.h"

namespace attacks::bullets {

// What the kinds made onto one cell share: the cell is written into the
// template, the template is placed on it and cloned, and the clone knows its cell.
class PositionBullet : public core::Bullet, public IPositionBullet {
public:
    // The cell the bullet was made onto.
    const data::PositionData& TargetPosition() const { return _targetPosition; }

protected:
    engine::SceneObject& CloneOnto(const data::PositionData& targetPosition);

    // Announces a landing at `position`; a kind without a warning-circle template shows none.
    static void Warn(const engine::Ref<WarningCircle>& warningCircle, engine::Vec2 position, float durationInSec,
                     engine::Color color);

    engine::Vec2 Position() const { return GetTransform().Position().xy(); }

    data::PositionData _targetPosition;
};

}  // namespace attacks::bullets
