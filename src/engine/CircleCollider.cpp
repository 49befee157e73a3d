/*
 * Gives the circle's world shape, using the larger absolute scale: radius 0.5 at scale (2, -3)
 * becomes 1.5.
 */
#include "engine/CircleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/Transform.h"

namespace engine {

Collider::Shape CircleCollider::WorldShape() const {
    const Vec3 scale = GetTransform().LossyScale();
    Shape shape;
    shape.center = WorldCenter();
    shape.radius = radius * std::max(std::abs(scale.x), std::abs(scale.y));
    return shape;
}

}  // namespace engine
