#pragma once

#include <memory>

#include "engine/ObjectArena.h"

namespace engine {

class Referable;

// The shared cell that every reference to an object reads through. The object
// clears it when it dies, so references read null instead of dangling.
struct Anchor {
    Referable* target = nullptr;
};

// Base of everything a Ref can point at: scene objects and components.
// Identity is never copied: a copy is a new object with an anchor of its own
// (inside a clone, the anchor the clone prepared for it).
class Referable {
public:
    Referable() : _anchor(MakeAnchor(this)) {}
    Referable(const Referable& original);
    Referable& operator=(const Referable&) { return *this; }
    virtual ~Referable() { _anchor->target = nullptr; }

    const std::shared_ptr<Anchor>& GetAnchor() const { return _anchor; }

    // Objects and components, and their anchors, are made in the object arena.
    static void* operator new(std::size_t bytes) { return ObjectArena::Allocate(bytes); }
    static void operator delete(void* piece) noexcept { ObjectArena::Free(piece); }
    static std::shared_ptr<Anchor> MakeAnchor(Referable* target) {
        return std::allocate_shared<Anchor>(ObjectArena::Allocator<Anchor>{}, Anchor{target});
    }

private:
    friend class World;

    // A clone whose copy did not take the anchor prepared for it before its fields
    // were copied takes it over here, so references inside the cloned hierarchy point at it.
    void AdoptAnchor(std::shared_ptr<Anchor> anchor) {
        _anchor->target = nullptr;
        _anchor = std::move(anchor);
        _anchor->target = this;
    }

    std::shared_ptr<Anchor> _anchor;
};

}  // namespace engine
