#pragma once

#include "game/data/PositionData.h"
#include "engine/SceneObject.h"

namespace attacks::bullets {

// A bullet template that makes bullets onto one cell.
class IPositionBullet {
public:
    virtual ~IPositionBullet() = default;

    // Writes the target into the template and returns the clone made from it.
    virtual engine::SceneObject& NewInstance(const data::PositionData& targetPosition) = 0;
};

}  // namespace attacks::bullets
