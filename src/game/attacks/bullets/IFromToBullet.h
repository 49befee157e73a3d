#pragma once

#include "game/data/PositionData.h"
#include "engine/SceneObject.h"
#include "engine/Vector.h"

namespace attacks::bullets {

// A bullet template that makes bullets going from one cell to another.
class IFromToBullet {
public:
    virtual ~IFromToBullet() = default;

    // Writes the shot into the template and returns the clone made from it.
    virtual engine::SceneObject& NewInstance(const data::PositionData& from, const data::PositionData& to,
                                             float speedScale) = 0;

    // The points of the shot a bullet was made for, in the arena plane.
    engine::Vec2 From() const { return _from; }
    engine::Vec2 To() const { return _to; }

protected:
    // Written into the template by NewInstance and carried into the clone.
    engine::Vec2 _from;
    engine::Vec2 _to;
};

}  // namespace attacks::bullets
