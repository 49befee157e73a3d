#pragma once

#include "engine/Collider.h"

namespace engine {

// A rectangular trigger that turns and scales with its object.
class BoxCollider : public Cloneable<BoxCollider, Collider> {
public:
    Vec2 size{1, 1};

    Shape WorldShape() const override;
};

}  // namespace engine
