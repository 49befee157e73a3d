/*
 * Turns the scene tree under each canvas into a flat back-to-front list of graphics, and that list
 * into draw commands. Layout() walks one tree with Walk, which hands rectangle, mapping, alpha,
 * raycast blocking and clip down from parent to child; LayoutAll() does this for the canvases in
 * drawing order. CollectAll(), given to the DrawRegistry when a canvas is enabled, lets each
 * graphic add its commands and clips them to the masks above it.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/DrawList.h"
#include "engine/DrawRegistry.h"
#include "engine/RenderBackend.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/SpriteCatalog.h"
#include "engine/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiClip.h"

namespace engine::ui {

namespace {

struct Walk {
    const Rect& safeArea;
    std::vector<Canvas::Element>& out;

    // An object's graphics are listed before those of its children, so later entries lie in front.
    // Alpha, blocks and clip are passed by value: what a group or mask changes here reaches its
    // subtree but not its siblings.
    void Visit(SceneObject& object, const Rect& parentRect, const RectTransform::Mapping& parentToScreen, float alpha,
               bool blocks, std::optional<Rect> clip) {
        if (!object.ActiveInHierarchy()) return;
        Rect rect = parentRect;
        RectTransform::Mapping toScreen = parentToScreen;
        RectTransform* transform = object.GetComponent<RectTransform>();
        // Runs before this object's own layout and before the children are visited, so what the
        // grid changes counts in this same walk.
        if (auto* grid = object.GetComponent<GridLayout>(); grid && grid->Enabled() && transform) grid->Arrange(parentRect);
        if (transform) {
            transform->Layout(parentRect, parentToScreen, safeArea);
            rect = transform->LocalRect();
            toScreen = transform->ToScreen();
        }
        if (auto* group = object.GetComponent<CanvasGroup>(); group && group->Enabled()) {
            alpha *= group->alpha;
            blocks = blocks && group->blocksRaycasts;
        }
        // Nested masks narrow to their overlap: windows from x 0 to 100 and from 50 to 200 leave
        // 50 to 100. The object's own graphics are listed after this, so they are clipped too.
        if (auto* mask = object.GetComponent<RectMask>(); mask && mask->Enabled() && transform) {
            Rect window = transform->ScreenRect();
            clip = clip ? Rect{{std::max(clip->min.x, window.min.x), std::max(clip->min.y, window.min.y)},
                               {std::min(clip->max.x, window.max.x), std::min(clip->max.y, window.max.y)}}
                        : window;
        }
        // An object without a RectTransform shows no graphics, but its children are still visited,
        // with the rectangle it was given.
        if (transform)
            for (const auto& component : object.Components())
                if (auto* graphic = ComponentCast<Graphic>(component.get()); graphic && graphic->Enabled())
                    out.push_back({graphic, transform, alpha, blocks, clip});
        for (auto& child : object.Children()) Visit(*child, rect, toScreen, alpha, blocks, clip);
    }
};

}  // namespace

// The smaller ratio wins, so the reference fits both ways. A reference without a size makes one
// unit one pixel and avoids a division by zero.
float Canvas::ScaleFor(Vec2 screenSize) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    return std::min(screenSize.x / referenceResolution.x, screenSize.y / referenceResolution.y);
}

void Canvas::Layout(Vec2 screenSize, const Rect& safeArea, std::vector<Element>& out) {
    float scale = ScaleFor(screenSize);
    // The root covers the whole screen in canvas units: 540 by 1200 pixels with the default
    // reference give a scale of min(0.5, 0.625) = 0.5 and a root of 1080 by 2400.
    Rect root{{0, 0}, screenSize / scale};
    RectTransform::Mapping toScreen{{scale, scale}, {0, 0}};
    Walk{safeArea, out}.Visit(Object(), root, toScreen, 1, true, std::nullopt);
}

// The world's enabled canvases back to front, sorted where they are kept (no list of its own to
// make each frame): by sorting order, equal orders in the order the scene tree is walked.
const std::vector<Canvas*>& Canvas::BackToFront(World& world) {
    std::vector<Canvas*>& canvases = world.Service<DrawRegistry>().Canvases();
    std::sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return SceneObject::WalkedBefore(a->Object(), b->Object());
    });
    // This is the registry's own list, so enabling or disabling a canvas changes it under the
    // caller.
    return canvases;
}

void Canvas::AllActive(World& world, std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* canvas : BackToFront(world))
        if (canvas->Object().InLoadedScenes()) out.push_back(canvas);
}

std::vector<Canvas*> Canvas::AllActive(World& world) {
    std::vector<Canvas*> found;
    AllActive(world, found);
    return found;
}

void Canvas::LayoutAll(World& world, std::vector<Element>& out) {
    out.clear();
    const Screen& screen = world.Service<Screen>();
    const std::vector<Canvas*>& canvases = BackToFront(world);
    // By place: laying out enables nothing, but a list that grew meanwhile stays safe to walk.
    for (std::size_t i = 0; i < canvases.size(); ++i)
        if (canvases[i]->Object().InLoadedScenes()) canvases[i]->Layout(screen.Size(), screen.SafeArea(), out);
}

std::vector<Canvas::Element> Canvas::LayoutAll(World& world) {
    std::vector<Element> elements;
    LayoutAll(world, elements);
    return elements;
}

void Canvas::OnCreate() { GetWorld().Service<EventSystem>(); }

namespace {

// The lists a world's interface is collected through, kept from frame to frame.
struct CollectedLists {
    explicit CollectedLists(World&) {}
    std::vector<Canvas*> canvases;
    std::vector<Canvas::Element> elements;
};

}  // namespace

void Canvas::CollectAll(World& world, DrawList& frame) {
    CollectedLists& lists = world.Service<CollectedLists>();
    AllActive(world, lists.canvases);
    for (const Canvas* canvas : lists.canvases)
        frame.interfacePixelsPerUnit = std::max(frame.interfacePixelsPerUnit, canvas->ScaleFor(frame.screenSize) *
                                                                                   RenderBackend::InterfaceSharpness *
                                                                                   SpriteCatalog::PixelsPerUnit);
    LayoutAll(world, lists.elements);
    for (const Element& element : lists.elements) {
        // Marks where this graphic's commands start, so that only those are clipped below.
        std::size_t first = frame.interface.size();
        element.graphic->Collect(*element.rect, element.alpha, frame.interface);
        if (!element.clip) continue;
        for (std::size_t i = first; i < frame.interface.size(); ++i) ClipToRect(frame.interface[i], *element.clip);
    }
}

void Canvas::OnEnable() {
    DrawRegistry& registry = GetWorld().Service<DrawRegistry>();
    registry.Canvases().push_back(this);
    registry.SetInterfaceCollector(&CollectAll);
}

void Canvas::OnDisable() { std::erase(GetWorld().Service<DrawRegistry>().Canvases(), this); }

}  // namespace engine::ui
