#pragma once

#include "engine/Vector.h"

namespace common {

// The arena is seen at an angle: a drawn point is its logical point with the
// height of the plane squashed.
class FieldMatrix {
public:
    static constexpr float XScale = 1.0f;
    static constexpr float YScale = 0.8f;

    static engine::Vec2 TransformToFieldPosition(engine::Vec3 point);
    static engine::Vec2 TransformToFieldPosition(engine::Vec2 point);

private:
    static constexpr float _matrix[4][4] = {
        {XScale, 0, 0, 0},
        {0, YScale, 0, 0},
        {0, 0, 1, 0},
        {0, 0, 0, 1},
    };
};

}  // namespace common
