#pragma once

#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/Vector.h"

namespace engine {
struct DrawList;
class World;
}

namespace engine::ui {

class Graphic;
class RectTransform;

// The root of an interface drawn over the world. Its children are laid out in
// canvas units: the reference resolution fits inside the screen whatever its
// shape (a taller phone gets more height, a landscape window more width), so a
// panel keeps its proportions and anchored elements follow the edges. Layout
// runs again every time the canvas is drawn or hit, so a resize shows at once.
class Canvas : public Cloneable<Canvas> {
public:
    static constexpr Vec2 DefaultReferenceResolution{1080, 1920};

    Vec2 referenceResolution = DefaultReferenceResolution;
    // Among canvases, higher orders are drawn over lower ones and hit first.
    int sortingOrder = 0;

    // Screen pixels per canvas unit on a screen of this size.
    float ScaleFor(Vec2 screenSize) const;

    // One shown graphic with what the groups above it say.
    struct Element {
        Graphic* graphic = nullptr;
        RectTransform* rect = nullptr;
        float alpha = 1;
        bool blocksRaycasts = true;
        // The window of the masks above it, in screen pixels; none when nothing clips it.
        std::optional<Rect> clip;
    };
    // Lays the tree out for the screen and lists its shown graphics back to front.
    void Layout(Vec2 screenSize, const Rect& safeArea, std::vector<Element>& out);

    // The enabled canvases on active objects of the loaded and kept scenes, back to front.
    static std::vector<Canvas*> AllActive(World& world);
    // Every canvas laid out and listed, back to front.
    static std::vector<Element> LayoutAll(World& world);
    // The same into a list the caller keeps from frame to frame, cleared first: once it has
    // grown, a steady interface is laid out without allocating.
    static void AllActive(World& world, std::vector<Canvas*>& out);
    static void LayoutAll(World& world, std::vector<Element>& out);
    // Every canvas's pictures and texts added to `frame`, clipped by their masks, back to front.
    static void CollectAll(World& world, DrawList& frame);

protected:
    // Every world with an interface gets its pointer events.
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static const std::vector<Canvas*>& BackToFront(World& world);
};

}  // namespace engine::ui
