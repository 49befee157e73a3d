#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/DrawList.h"
#include "engine/DrawOrder.h"

namespace engine {

class Camera;
class SpriteRenderer;
class TextRenderer;
class World;
namespace ui {
class Canvas;
}

// What a world draws, kept up to date as it changes so that a frame's drawing
// never searches the scenes: the cameras, sprite renderers and texts that take
// part (enabled on an active object), in the order they joined and in creation
// order; and the overlays, layers
// above the engine (an interface) that add their own quads and texts over the
// world in every frame. A per-world service (`world.Service<DrawRegistry>()`).
class DrawRegistry {
public:
    explicit DrawRegistry(World&) {}

    std::vector<Camera*>& Cameras() { return _cameras; }
    // The interface's canvases that take part, in the order they joined.
    std::vector<ui::Canvas*>& Canvases() { return _canvases; }
    DrawOrder<SpriteRenderer>& Sprites() { return _sprites; }
    DrawOrder<TextRenderer>& Texts() { return _texts; }
    // At the end of a frame: a world that nobody draws (a headless run) keeps its lists short too.
    void CloseDueSlots();

    // Called in creation order, after the world's sprites and texts are in the frame;
    // an overlay appends its layers to `frame.overlays`.
    using Overlay = std::function<void(DrawList& frame)>;
    std::uint64_t AddOverlay(Overlay overlay) {
        _overlays.emplace_back(_nextOverlay, std::move(overlay));
        return _nextOverlay++;
    }
    void RemoveOverlay(std::uint64_t id) {
        std::erase_if(_overlays, [&](const auto& entry) { return entry.first == id; });
    }
    void CollectOverlays(DrawList& frame) const {
        for (std::size_t i = 0; i < _overlays.size(); ++i) _overlays[i].second(frame);
    }

    // Puts the interface's pictures and texts into a frame, before the world's; set by the
    // first canvas, so that the core draws an interface without knowing one.
    using InterfaceCollector = void (*)(World& world, DrawList& frame);
    void SetInterfaceCollector(InterfaceCollector collect) { _interface = collect; }
    InterfaceCollector GetInterfaceCollector() const { return _interface; }

private:
    std::vector<Camera*> _cameras;
    std::vector<ui::Canvas*> _canvases;
    DrawOrder<SpriteRenderer> _sprites;
    DrawOrder<TextRenderer> _texts;
    std::vector<std::pair<std::uint64_t, Overlay>> _overlays;
    std::uint64_t _nextOverlay = 1;
    InterfaceCollector _interface = nullptr;
};

}  // namespace engine
