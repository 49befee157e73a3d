#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Referable.h"

namespace engine {

// While a hierarchy is cloned, maps the anchors of the original's objects and
// components to those of the clone; every Ref copied meanwhile is redirected
// through it, so references into the original's own hierarchy land in the clone.
// A clone maps a dozen anchors or so: they sit in one flat list, sorted at the
// first look-up.
class CloneContext {
public:
    CloneContext();
    ~CloneContext();
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;

    void Reserve(std::size_t anchors) { _map.reserve(anchors); }
    // Each original is mapped once.
    void Map(const Anchor* original, std::shared_ptr<Anchor> clone);

    // The anchor a copied reference should hold: the clone's for targets inside
    // the cloned hierarchy, the same one for anything else.
    static std::shared_ptr<Anchor> Remap(const std::shared_ptr<Anchor>& anchor);

    // The anchor prepared for the copy of `original` and not yet taken, or null.
    static std::shared_ptr<Anchor> Prepared(const Anchor* original);

private:
    // The clone's anchor for `original`, or null outside the mapped hierarchy.
    const std::shared_ptr<Anchor>* Find(const Anchor* original);

    std::vector<std::pair<const Anchor*, std::shared_ptr<Anchor>>> _map;
    bool _sorted = true;
    CloneContext* _outer;
};

}  // namespace engine
