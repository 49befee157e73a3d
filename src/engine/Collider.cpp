#include "engine/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/World.h"

namespace engine {

namespace {

// Extent of a box (with its rounding radius) along a unit axis, from its centre.
float ProjectedHalfLength(const Collider::Shape& shape, Vec2 axis) {
    return shape.halfSize.x * std::abs(shape.axisX.Dot(axis)) + shape.halfSize.y * std::abs(shape.axisY.Dot(axis)) +
           shape.radius;
}

// Boxes are apart when some axis of either box separates their projections.
bool BoxesOverlap(const Collider::Shape& a, const Collider::Shape& b) {
    const Vec2 between = b.center - a.center;
    for (Vec2 axis : {a.axisX, a.axisY, b.axisX, b.axisY})
        if (std::abs(between.Dot(axis)) > ProjectedHalfLength(a, axis) + ProjectedHalfLength(b, axis)) return false;
    return true;
}

// A circle against anything: the nearest point of the other's box to its centre.
bool CircleOverlaps(const Collider::Shape& circle, const Collider::Shape& other) {
    const Vec2 fromOther = circle.center - other.center;
    const float x = std::clamp(fromOther.Dot(other.axisX), -other.halfSize.x, other.halfSize.x);
    const float y = std::clamp(fromOther.Dot(other.axisY), -other.halfSize.y, other.halfSize.y);
    const Vec2 gap = fromOther - other.axisX * x - other.axisY * y;
    const float reach = circle.radius + other.radius;
    return gap.Dot(gap) <= reach * reach;
}

}  // namespace

bool Collider::Shape::Overlaps(const Shape& other) const {
    if (halfSize == Vec2{}) return CircleOverlaps(*this, other);
    if (other.halfSize == Vec2{}) return CircleOverlaps(other, *this);
    return BoxesOverlap(*this, other);
}

Vec2 Collider::Shape::HalfExtent() const {
    return {ProjectedHalfLength(*this, {1, 0}), ProjectedHalfLength(*this, {0, 1})};
}

void Collider::OnEnable() { GetWorld().GetPhysics().Register(*this); }

void Collider::OnDisable() { GetWorld().GetPhysics().Unregister(*this); }

Vec2 Collider::WorldCenter() const { return GetTransform().TransformPoint(offset).xy(); }

}  // namespace engine
