#include "game/attacks/bullets/fromToBullet/plain/state/DirectedViewAnimator.h"

#include <algorithm>
#include <cmath>

#include "game/common/FieldMatrix.h"

namespace attacks::bullets::fromToBullet::plain::state {

namespace {
using engine::DegreesPerRadian;
constexpr float MinLengthsProduct = 1e-15f;

// Unsigned degrees between two directions; 0 when either has no length.
float AngleBetween(engine::Vec2 a, engine::Vec2 b) {
    float lengthsProduct = std::sqrt(a.Dot(a) * b.Dot(b));
    if (lengthsProduct < MinLengthsProduct) return 0;
    return std::acos(std::clamp(a.Dot(b) / lengthsProduct, -1.0f, 1.0f)) * DegreesPerRadian;
}
}  // namespace

DirectedViewAnimator::DirectedViewAnimator(engine::Vec2 from, engine::Vec2 to,
                                           engine::Ref<engine::SceneObject> spriteTransform)
    : _from(from), _to(to), _spriteTransform(std::move(spriteTransform)) {}

void DirectedViewAnimator::Start() {
    engine::Vec2 direction =
        common::FieldMatrix::TransformToFieldPosition(_to) - common::FieldMatrix::TransformToFieldPosition(_from);
    float angle = AngleBetween(_defaultSpriteDirection, direction);
    // Leftward flights turn the picture clockwise, rightward ones counter-clockwise.
    float cross = direction.x * _defaultSpriteDirection.y - _defaultSpriteDirection.x * direction.y;
    float clockwiseDegrees = cross >= 0 ? angle : -angle;
    // The transform turns counter-clockwise for positive degrees.
    _spriteTransform->GetTransform().SetRotation(-clockwiseDegrees);
}

}  // namespace attacks::bullets::fromToBullet::plain::state
