#pragma once

#include "engine/Collider.h"

namespace engine {

// A round trigger; the radius grows with the larger of the object's x and y scale.
class CircleCollider : public Cloneable<CircleCollider, Collider> {
public:
    float radius = 0.5f;

    Shape WorldShape() const override;
};

}  // namespace engine
