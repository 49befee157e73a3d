#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "engine/Vector.h"
#include "rx/EventStream.h"
#include "rx/Observable.h"

namespace engine {

// A trigger shape on a scene object. While it is enabled on an active object
// it takes part in the world's contacts (see Physics).
//
// The body that hears about a contact is the collider's own object: every
// component of that object, enabled or not (a disabled component may wake
// itself on a touch), gets OnTriggerEnter / Stay / Exit with the other side's
// collider, in the order they were added; then the collider's own streams
// carry the same. Parents and children of that object hear nothing, so a hand
// collider on a child of a boss tells the hand, not the boss.
//
// When a collider stops taking part while touching something (disabled, its
// object deactivated or destroyed), each partner gets its exit call at once,
// while the collider still exists; the collider's own object is not told.
class Collider : public Component {
public:
    // The shape in world space: a box along its own axes, or a circle (a point
    // with a radius).
    struct Shape {
        Vec2 center;
        Vec2 axisX{1, 0}, axisY{0, 1};  // unit length
        Vec2 halfSize;                  // zero for a circle
        float radius = 0;               // zero for a box

        // Shapes that just touch count as overlapping.
        bool Overlaps(const Shape& other) const;
        // Half the size of the smallest world-aligned box around the shape.
        Vec2 HalfExtent() const;
    };

    // Where the shape sits, in the object's own space (scaled and turned with it).
    Vec2 offset;

    virtual Shape WorldShape() const = 0;

    // The other side's collider, at the same moments as the object's calls.
    rx::Observable<Collider*> ObserveTriggerEnter() const { return _entered->AsObservable(); }
    rx::Observable<Collider*> ObserveTriggerStay() const { return _stayed->AsObservable(); }
    rx::Observable<Collider*> ObserveTriggerExit() const { return _exited->AsObservable(); }

protected:
    void OnEnable() final;
    void OnDisable() final;

    // The offset carried into world space.
    Vec2 WorldCenter() const;

private:
    friend class Physics;

    Fresh<std::uint64_t> _serial;  // its place in the contact order while it takes part, else 0
    Fresh<std::size_t> _slot;      // its place in the physics list while it takes part
    Fresh<rx::EventStream<Collider*>> _entered;
    Fresh<rx::EventStream<Collider*>> _stayed;
    Fresh<rx::EventStream<Collider*>> _exited;
};

}  // namespace engine
