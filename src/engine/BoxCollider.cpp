/*
 * Works out the box's world shape from its object's transform: a centre, two turned unit axes and
 * half sizes.
 */
#include "engine/BoxCollider.h"

#include <cmath>

#include "engine/Transform.h"

namespace engine {

Collider::Shape BoxCollider::WorldShape() const {
    const Transform& transform = GetTransform();
    const Vec3 scale = transform.LossyScale();
    const Turn turn = transform.WorldTurn();
    Shape shape;
    shape.center = WorldCenter();
    shape.axisX = Rotate({1, 0}, turn);
    shape.axisY = Rotate({0, 1}, turn);
    // Mirroring must not make a size negative: width 2 at scale -3 gives 3.
    shape.halfSize = {size.x * std::abs(scale.x) / 2, size.y * std::abs(scale.y) / 2};
    return shape;
}

}  // namespace engine
