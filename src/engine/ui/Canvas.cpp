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

    void Visit(SceneObject& object, const Rect& parentRect, const RectTransform::Mapping& parentToScreen, float alpha,
               bool blocks, std::optional<Rect> clip) {
        if (!object.ActiveInHierarchy()) return;
        Rect rect = parentRect;
        RectTransform::Mapping toScreen = parentToScreen;
        RectTransform* transform = object.GetComponent<RectTransform>();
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
        if (auto* mask = object.GetComponent<RectMask>(); mask && mask->Enabled() && transform) {
            Rect window = transform->ScreenRect();
            clip = clip ? Rect{{std::max(clip->min.x, window.min.x), std::max(clip->min.y, window.min.y)},
                               {std::min(clip->max.x, window.max.x), std::min(clip->max.y, window.max.y)}}
                        : window;
        }
        if (transform)
            for (Graphic* graphic : object.GetComponents<Graphic>())
                if (graphic->Enabled()) out.push_back({graphic, transform, alpha, blocks, clip});
        for (auto& child : object.Children()) Visit(*child, rect, toScreen, alpha, blocks, clip);
    }
};

}  // namespace

float Canvas::ScaleFor(Vec2 screenSize) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    return std::min(screenSize.x / referenceResolution.x, screenSize.y / referenceResolution.y);
}

void Canvas::Layout(Vec2 screenSize, const Rect& safeArea, std::vector<Element>& out) {
    float scale = ScaleFor(screenSize);
    Rect root{{0, 0}, screenSize / scale};
    RectTransform::Mapping toScreen{{scale, scale}, {0, 0}};
    Walk{safeArea, out}.Visit(Object(), root, toScreen, 1, true, std::nullopt);
}

std::vector<Canvas*> Canvas::AllActive(World& world) {
    std::vector<Canvas*> found;
    for (Canvas* canvas : world.Service<DrawRegistry>().Canvases())
        if (canvas->Object().InLoadedScenes()) found.push_back(canvas);
    std::sort(found.begin(), found.end(),
              [](const Canvas* a, const Canvas* b) { return SceneObject::WalkedBefore(a->Object(), b->Object()); });
    std::stable_sort(found.begin(), found.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return found;
}

std::vector<Canvas::Element> Canvas::LayoutAll(World& world) {
    const Screen& screen = world.Service<Screen>();
    std::vector<Element> elements;
    for (Canvas* canvas : AllActive(world)) canvas->Layout(screen.Size(), screen.SafeArea(), elements);
    return elements;
}

void Canvas::OnCreate() { GetWorld().Service<EventSystem>(); }

void Canvas::CollectAll(World& world, DrawList& frame) {
    for (const Canvas* canvas : AllActive(world))
        frame.interfacePixelsPerUnit = std::max(frame.interfacePixelsPerUnit, canvas->ScaleFor(frame.screenSize) *
                                                                                   RenderBackend::InterfaceSharpness *
                                                                                   SpriteCatalog::PixelsPerUnit);
    for (const Element& element : LayoutAll(world)) {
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
