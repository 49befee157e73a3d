#include "engine/ui/EventSystem.h"

#include <cmath>
#include <limits>

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

namespace {

const Canvas::Element* TopmostAt(Vec2 point, const std::vector<Canvas::Element>& elements) {
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        if (it->blocksRaycasts && it->graphic->raycastTarget && it->rect->ScreenRect().Contains(point)) return &*it;
    return nullptr;
}

// The first enabled pointer handler from the object up through its parents.
Component* HandlerFrom(SceneObject* object) {
    for (; object; object = object->Parent())
        for (auto& component : object->Components())
            if (dynamic_cast<PointerHandler*>(component.get()) && component->Enabled()) return component.get();
    return nullptr;
}

PointerHandler* AsHandler(Component* component) { return dynamic_cast<PointerHandler*>(component); }

}  // namespace

EventSystem::EventSystem(World& world)
    : _world(world), _hook(world.AddHook(FramePhase::Input, [this] { Process(); })) {}

EventSystem::~EventSystem() { _world.RemoveHook(_hook); }

EventSystem& EventSystem::Current() { return World::Current().Service<EventSystem>(); }

Graphic* EventSystem::RaycastAt(Vec2 screenPoint) const {
    auto elements = Canvas::LayoutAll(_world);
    const Canvas::Element* hit = TopmostAt(screenPoint, elements);
    return hit ? hit->graphic : nullptr;
}

bool EventSystem::IsPointerOverElement(int fingerId) const {
    for (const Touch& touch : _world.GetInput().Touches())
        if (touch.fingerId == fingerId) return RaycastAt(touch.position) != nullptr;
    return false;
}

Selectable* EventSystem::Selected() const { return _selected.Get(); }

void EventSystem::SetSelected(Selectable* selectable) { _selected = selectable; }

bool EventSystem::IsHovered(const Component& component) const { return _hovered.Get() == &component; }

Component* EventSystem::HandlerAt(Vec2 screenPoint, const std::vector<Canvas::Element>& elements) const {
    const Canvas::Element* hit = TopmostAt(screenPoint, elements);
    return hit ? HandlerFrom(&hit->graphic->Object()) : nullptr;
}

void EventSystem::Process() {
    const Input& input = _world.GetInput();
    auto elements = Canvas::LayoutAll(_world);
    for (const Touch& touch : input.Touches()) ProcessTouch(touch, elements);
    if (auto mouse = input.MousePosition())
        _hovered = HandlerAt(*mouse, elements);
    else
        _hovered = nullptr;
    if (Selectable* selected = _selected.Get(); selected && !selected->IsActiveAndEnabled()) _selected = nullptr;
    ProcessKeys(elements);
}

void EventSystem::ProcessTouch(const Touch& touch, const std::vector<Canvas::Element>& elements) {
    if (touch.phase == TouchPhase::Began) {
        _showsFocus = false;
        Component* handler = HandlerAt(touch.position, elements);
        _presses[touch.fingerId] = {handler, touch.position};
        if (!handler) return;
        if (auto* selectable = dynamic_cast<Selectable*>(handler)) _selected = selectable;
        AsHandler(handler)->OnPointerDown({touch.fingerId, touch.position, {}, touch.position});
        return;
    }
    auto found = _presses.find(touch.fingerId);
    if (found == _presses.end()) return;
    Component* handler = found->second.handler.Get();
    PointerEvent event{touch.fingerId, touch.position, touch.deltaPosition, found->second.pressPosition};
    switch (touch.phase) {
        case TouchPhase::Moved:
            if (handler) AsHandler(handler)->OnDrag(event);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled: {
            _presses.erase(found);
            if (!handler) break;
            AsHandler(handler)->OnPointerUp(event);
            // A handler the up event destroyed or hid hears no click.
            bool over = HandlerAt(touch.position, elements) == handler;
            if (touch.phase == TouchPhase::Ended && over && handler->IsActiveAndEnabled())
                AsHandler(handler)->OnPointerClick(event);
            break;
        }
        default: break;
    }
}

void EventSystem::ProcessKeys(const std::vector<Canvas::Element>& elements) {
    const Input& input = _world.GetInput();
    if (input.WasKeyPressed(Key::Escape)) {
        // Back belongs to the frontmost panel: the handler nearest above its topmost element,
        // or nobody (a panel without one ignores back, and nothing below it hears it).
        for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
            if (!it->blocksRaycasts) continue;
            for (SceneObject* object = &it->graphic->Object(); object; object = object->Parent())
                for (auto& component : object->Components())
                    if (auto* cancel = dynamic_cast<CancelHandler*>(component.get()); cancel && component->Enabled()) {
                        cancel->OnCancel();
                        return;
                    }
            return;
        }
        return;
    }
    Selectable* selected = _selected.Get();
    if (!selected) return;
    if (input.WasKeyPressed(Key::Enter)) {
        _showsFocus = true;
        selected->OnSubmit();
        return;
    }
    constexpr std::pair<Key, Vec2> Arrows[] = {
        {Key::Left, {-1, 0}}, {Key::Right, {1, 0}}, {Key::Up, {0, 1}}, {Key::Down, {0, -1}}};
    for (auto [key, direction] : Arrows) {
        if (!input.WasKeyPressed(key)) continue;
        // The first arrow only shows where the focus is.
        if (!_showsFocus) {
            _showsFocus = true;
            return;
        }
        if (!selected->OnMove(direction)) MoveFocus(direction, elements);
        return;
    }
}

void EventSystem::MoveFocus(Vec2 direction, const std::vector<Canvas::Element>& elements) {
    Selectable* from = _selected.Get();
    auto* fromRect = from->Object().GetComponent<RectTransform>();
    if (!fromRect) return;
    Vec2 origin = fromRect->ScreenRect().Center();
    Selectable* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (const Canvas::Element& element : elements) {
        auto* candidate = dynamic_cast<Selectable*>(HandlerFrom(&element.graphic->Object()));
        if (!candidate || candidate == from || !candidate->IsInteractable()) continue;
        auto* rect = candidate->Object().GetComponent<RectTransform>();
        if (!rect) continue;
        Vec2 centre = rect->ScreenRect().Center();
        // Only a control that is not covered by a panel in front of it.
        if (HandlerAt(centre, elements) != candidate) continue;
        Vec2 offset = centre - origin;
        float along = offset.Dot(direction);
        if (along <= 0) continue;
        float across = std::abs(offset.x * direction.y - offset.y * direction.x);
        float score = along + 2 * across;
        if (score < bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    if (best) _selected = best;
}

}  // namespace engine::ui
