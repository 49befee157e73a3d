#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/DrawList.h"

namespace engine {

class SpriteCatalog;
class SpriteRenderer;
class TextRenderer;
class World;

// What drawing one frame took.
struct DrawStats {
    int drawCalls = 0;  // batches handed to the graphics library
    int sprites = 0;    // quads drawn, texts not counted
    int picturesWaiting = 0;  // sprites' pictures and texts' lines asked for and not ready (at this scale) yet
};

// Shows the world once per frame. While attached to a world it collects, in the
// frame's draw phase, the enabled sprite renderers and texts of the world (see
// DrawRegistry), orders them, maps them through the main camera onto the screen
// and adds the overlays; a concrete backend puts the result on a window or an image.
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
    // creation order; without a main camera no world, only the interface on black. The list
    // is this backend's and is refilled by the next call.
    const DrawList& Collect(World& world) const;
    // Puts a collected frame on the screen or image.
    virtual void Present(const DrawList& frame) = 0;

    // Draws the world as it stands now, outside the frame (a window shown again while the game is held).
    void Draw(World& world) { Present(Collect(world)); }

    const SpriteCatalog& Catalog() const { return _catalog; }
    // Of the frame presented last.
    const DrawStats& LastFrame() const { return _lastFrame; }

protected:
    DrawStats _lastFrame;

public:
    // Interface sprites are rasterised at this many times their size on the canvas.
    static constexpr float InterfaceSharpness = 2;

private:

    // A renderer's part of the frame, made in creation order: its quad, or the renderer itself
    // when its sprite is unknown, and the key it is sorted by.
    struct Keyed {
        int order;
        std::uint32_t quad;  // into _quads, or Unknown
        const SpriteRenderer* renderer;
    };
    static constexpr std::uint32_t Unknown = UINT32_MAX;

    void SortByOrder() const;

    const SpriteCatalog& _catalog;
    mutable std::set<std::string, std::less<>> _reportedUnknown;  // warned once each
    // Collect's frame and scratch, kept to spare allocations.
    mutable DrawList _frame;
    mutable std::vector<Keyed> _keyed;
    mutable std::vector<SpriteQuad> _quads;
    mutable std::vector<const Keyed*> _sorted;
    mutable std::vector<std::uint32_t> _counts;
    mutable std::vector<const TextRenderer*> _texts;
    World* _world = nullptr;
    std::uint64_t _hook = 0;
};

}  // namespace engine
