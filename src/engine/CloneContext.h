#pragma once

#include <memory>
#include <unordered_map>

#include "engine/Referable.h"

namespace engine {

// While a hierarchy is cloned, maps the anchors of the original's objects and
// components to those of the clone; every Ref copied meanwhile is redirected
// through it, so references into the original's own hierarchy land in the clone.
class CloneContext {
public:
    CloneContext();
    ~CloneContext();
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;

    void Map(const Anchor* original, std::shared_ptr<Anchor> clone) { _map[original] = std::move(clone); }

    // The anchor a copied reference should hold: the clone's for targets inside
    // the cloned hierarchy, the same one for anything else.
    static std::shared_ptr<Anchor> Remap(const std::shared_ptr<Anchor>& anchor);

private:
    std::unordered_map<const Anchor*, std::shared_ptr<Anchor>> _map;
    CloneContext* _outer;
};

}  // namespace engine
