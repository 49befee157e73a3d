#pragma once

#include <memory>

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
    Referable() : _anchor(std::make_shared<Anchor>(Anchor{this})) {}
    Referable(const Referable& original);
    Referable& operator=(const Referable&) { return *this; }
    virtual ~Referable() { _anchor->target = nullptr; }

    const std::shared_ptr<Anchor>& GetAnchor() const { return _anchor; }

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
