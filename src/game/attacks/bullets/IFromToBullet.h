#pragma once

#include "game/data/PositionData.h"
#include "engine/SceneObject.h"

namespace attacks::bullets {

// A bullet template that makes bullets going from one cell to another.
class IFromToBullet {
public:
    virtual ~IFromToBullet() = default;

    // Writes the shot into the template and returns the clone made from it.
    virtual engine::SceneObject& NewInstance(const data::PositionData& from, const data::PositionData& to,
                                             float speedScale) = 0;
};

}  // namespace attacks::bullets
