#include "game/common/FieldMatrix.h"

namespace common {

engine::Vec2 FieldMatrix::TransformToFieldPosition(engine::Vec3 point) {
    // As a point: the translation column counts; only x and y are wanted.
    auto row = [&](int i) {
        return _matrix[i][0] * point.x + _matrix[i][1] * point.y + _matrix[i][2] * point.z + _matrix[i][3];
    };
    return {row(0), row(1)};
}

engine::Vec2 FieldMatrix::TransformToFieldPosition(engine::Vec2 point) {
    return TransformToFieldPosition(engine::Vec3(point));
}

}  // namespace common
