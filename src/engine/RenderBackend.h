#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "engine/DrawList.h"

namespace engine {

class SpriteCatalog;
class World;

// Shows the world once per frame. While attached to a world it collects, in the
// frame's draw phase, the enabled sprite renderers and texts of the active and
// kept scenes, orders them and maps them through the main camera onto the
// screen; a concrete backend puts the result on a window or an image.
class RenderBackend {
public:
    explicit RenderBackend(const SpriteCatalog& catalog) : _catalog(catalog) {}
    virtual ~RenderBackend();
    RenderBackend(const RenderBackend&) = delete;
    RenderBackend& operator=(const RenderBackend&) = delete;

    // Draws every frame of the world from now on, until detached or destroyed.
    void Attach(World& world);
    void Detach();

    // The frame as it would be drawn now. Sprites by sortingOrder, equal orders in
    // creation order; without a main camera nothing but a black screen.
    DrawList Collect(World& world) const;

    // Draws the world as it stands now, outside the frame (a window shown again while the game is held).
    void Draw(World& world) { Present(Collect(world)); }

    const SpriteCatalog& Catalog() const { return _catalog; }

protected:
    virtual void Present(const DrawList& frame) = 0;

private:
    const SpriteCatalog& _catalog;
    mutable std::set<std::string, std::less<>> _reportedUnknown;  // warned once each
    World* _world = nullptr;
    std::uint64_t _hook = 0;
};

}  // namespace engine
