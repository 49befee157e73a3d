/*
 * Turns each frame's touches, mouse and keys into calls on interface components. Process(), hooked
 * to the input phase, lays the canvases out if something will read the layout, then handles
 * touches, hover, wheel and keys in that order against that one list. A touch is kept in _presses
 * from its beginning to its end, first as a press and, past the tap threshold, as a drag if a drag
 * handler was found. Keys go to a waiting capture first, then to back, submit and focus moves.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <utility>

#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

namespace {

// With `throughMasks`, what a scroll view's window cuts off counts as if it were shown.
const Canvas::Element* TopmostAt(Vec2 point, const std::vector<Canvas::Element>& elements, bool throughMasks = false) {
    // The list runs back to front, so the first match from its end is the one in front. The result
    // points into the list and holds only while that stays unchanged.
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        if (it->blocksRaycasts && it->graphic->raycastTarget && it->rect->ScreenRect().Contains(point) &&
            (throughMasks || !it->clip || it->clip->Contains(point)))
            return &*it;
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

// The keys that move the focus: the arrows and a pad's d-pad and stick, whatever the bindings.
constexpr std::pair<Key, Vec2> MoveKeys[] = {{Key::Left, {-1, 0}},   {Key::Right, {1, 0}},   {Key::Up, {0, 1}},
                                             {Key::Down, {0, -1}},   {Key::PadLeft, {-1, 0}}, {Key::PadRight, {1, 0}},
                                             {Key::PadUp, {0, 1}},   {Key::PadDown, {0, -1}}};

bool AnyPressed(const Input& input, std::span<const Key> keys) {
    return std::any_of(keys.begin(), keys.end(), [&input](Key key) { return input.WasKeyPressed(key); });
}

// The first enabled component of kind T from the object up through its parents.
template <class T>
Component* FirstFrom(SceneObject* object) {
    for (; object; object = object->Parent())
        for (auto& component : object->Components())
            if (dynamic_cast<T*>(component.get()) && component->Enabled()) return component.get();
    return nullptr;
}

}  // namespace

EventSystem::EventSystem(World& world)
    : _world(world), _hook(world.AddHook(FramePhase::Input, [this] { Process(); })) {}

// The hook calls into this object, so it must not outlive it.
EventSystem::~EventSystem() { _world.RemoveHook(_hook); }

EventSystem& EventSystem::Current() { return World::Current().Service<EventSystem>(); }

// Lays the interface out anew, since _elements may be empty or older than the latest changes; each
// call costs a whole layout.
Graphic* EventSystem::RaycastAt(Vec2 screenPoint) const {
    auto elements = Canvas::LayoutAll(_world);
    const Canvas::Element* hit = TopmostAt(screenPoint, elements);
    return hit ? hit->graphic : nullptr;
}

// False for a finger without a touch this frame. A graphic that takes raycasts is enough; it needs
// no handler.
bool EventSystem::IsPointerOverElement(int fingerId) const {
    for (const Touch& touch : _world.GetInput().Touches())
        if (touch.fingerId == fingerId) return RaycastAt(touch.position) != nullptr;
    return false;
}

Selectable* EventSystem::Selected() const { return _selected.Get(); }

void EventSystem::SetSelected(Selectable* selectable) { _selected = selectable; }

// Shows the focus at once, so the next arrow moves it instead of only revealing it.
void EventSystem::SelectByKey(Selectable* selectable) {
    _selected = selectable;
    if (selectable) _showsFocus = true;
}

bool EventSystem::IsHovered(const Component& component) const { return _hovered.Get() == &component; }

Component* EventSystem::HandlerAt(Vec2 screenPoint, const std::vector<Canvas::Element>& elements) const {
    const Canvas::Element* hit = TopmostAt(screenPoint, elements);
    return hit ? HandlerFrom(&hit->graphic->Object()) : nullptr;
}

// A reader need not sign off: Process() drops it once it is gone, and while disabled it asks for
// no layout.
void EventSystem::KeepLaidOutFor(Component& reader) { _layoutReaders.emplace_back(reader); }

bool EventSystem::NeedsLayout() const {
    const Input& input = _world.GetInput();
    if (!input.Touches().empty() || input.MousePosition()) return true;
    // Submit is not asked about, because ProcessKeys() answers it without the elements, while back
    // and the move keys search them. During a capture neither is handled, so neither counts.
    if (!_capture && (WasBackPressed() || (_selected && PressedMove()))) return true;
    return std::any_of(_layoutReaders.begin(), _layoutReaders.end(), [](const Ref<Component>& reader) {
        const Component* alive = reader.Get();
        return alive && alive->IsActiveAndEnabled();
    });
}

void EventSystem::Process() {
    const Input& input = _world.GetInput();
    // A capture asked for during the last frame takes keys from this one on.
    if (_capture) _captureArmed = true;
    std::erase_if(_layoutReaders, [](const Ref<Component>& reader) { return !reader; });
    // Nothing below looks at the layout without a pointer, a back or focus key or a reader: the
    // interface is then laid out only where it is drawn.
    if (NeedsLayout())
        Canvas::LayoutAll(_world, _elements);
    else
        _elements.clear();
    const std::vector<Canvas::Element>& elements = _elements;
    for (const Touch& touch : input.Touches()) ProcessTouch(touch, elements);
    if (auto mouse = input.MousePosition())
        _hovered = HandlerAt(*mouse, elements);
    else
        _hovered = nullptr;
    // Comes after the touches and before the keys, so a focused control that a touch handler has
    // just hidden gets no submit or arrow.
    if (Selectable* selected = _selected.Get(); selected && !selected->IsActiveAndEnabled()) _selected = nullptr;
    ProcessWheel(elements);
    ProcessKeys(elements);
}

// Compares squared lengths against a share of the screen's shorter side, so the threshold grows
// with the screen. The Screen service steps in when the input knows no size.
bool EventSystem::MovedPastTap(Vec2 from, Vec2 to) const {
    Vec2 screen = _world.GetInput().ScreenSize();
    float side = std::min(screen.x, screen.y);
    if (side <= 0) side = std::min(_world.Service<Screen>().Size().x, _world.Service<Screen>().Size().y);
    Vec2 moved = to - from;
    return moved.Dot(moved) > (side * DragThresholdShare) * (side * DragThresholdShare);
}

void EventSystem::ProcessWheel(const std::vector<Canvas::Element>& elements) {
    const Input& input = _world.GetInput();
    Vec2 notches = input.MouseWheel();
    auto mouse = input.MousePosition();
    if (!mouse || (notches.x == 0 && notches.y == 0)) return;
    const Canvas::Element* hit = TopmostAt(*mouse, elements);
    if (!hit) return;
    // Only the topmost element's own ancestors are tried; without a scroll handler among them the
    // notches are dropped, not passed to what lies behind.
    if (auto* scroller = dynamic_cast<ScrollHandler*>(FirstFrom<ScrollHandler>(&hit->graphic->Object())))
        scroller->OnScroll(notches);
}

void EventSystem::ProcessTouch(const Touch& touch, const std::vector<Canvas::Element>& elements) {
    if (touch.phase == TouchPhase::Began) {
        _showsFocus = false;
        const Canvas::Element* hit = TopmostAt(touch.position, elements);
        Component* handler = hit ? HandlerFrom(&hit->graphic->Object()) : nullptr;
        Component* dragger = nullptr;
        // A handler that keeps its drags leaves the press without a dragger, so the moves go on to
        // that handler and no scroll view takes the finger.
        if (hit && !(handler && AsHandler(handler)->KeepsDrag())) dragger = FirstFrom<DragHandler>(&hit->graphic->Object());
        // Stored before any handler is called, and even with neither found; it replaces a press
        // left under the same finger id.
        _presses[touch.fingerId] = {handler, touch.position, dragger};
        if (dragger) dynamic_cast<DragHandler*>(dragger)->OnPotentialDrag({touch.fingerId, touch.position, {}, touch.position});
        if (!handler) return;
        // The focus moves on the press, not the click, and before OnPointerDown(), so the handler
        // can still put it elsewhere.
        if (auto* selectable = dynamic_cast<Selectable*>(handler)) _selected = selectable;
        AsHandler(handler)->OnPointerDown({touch.fingerId, touch.position, {}, touch.position});
        return;
    }
    auto found = _presses.find(touch.fingerId);
    if (found == _presses.end()) return;
    Press& press = found->second;
    Component* handler = press.handler.Get();
    auto* dragger = dynamic_cast<DragHandler*>(press.dragger.Get());
    // The event copies the press position, because the entry is erased before the last calls are
    // made.
    PointerEvent event{touch.fingerId, touch.position, touch.deltaPosition, press.pressPosition};
    // Once dragging, the pressed control hears nothing more. If the dragger is gone, the entry
    // still stays until the finger ends.
    if (press.dragging) {
        if (dragger && touch.phase == TouchPhase::Moved) dragger->OnDrag(event);
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled) {
            _presses.erase(found);
            if (dragger) dragger->OnEndDrag(event);
        }
        return;
    }
    switch (touch.phase) {
        case TouchPhase::Moved:
            if (dragger && MovedPastTap(press.pressPosition, touch.position)) {
                // The scroll view takes the finger: what was pressed lets go and hears no click.
                press.dragging = true;
                press.handler = nullptr;
                // A component that is both the pressed handler and the dragger gets no up event
                // here.
                if (handler && handler != press.dragger.Get()) AsHandler(handler)->OnPointerUp(event);
                dragger->OnBeginDrag(event);
                // The move that passed the threshold is delivered as well, so the drag does not
                // lose it.
                dragger->OnDrag(event);
                break;
            }
            if (handler) AsHandler(handler)->OnDrag(event);
            break;
        // A cancelled touch releases the control as a lifted finger does, but makes no click.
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

// An empty list brings the default keys back.
void EventSystem::SetBackKeys(std::vector<Key> keys) {
    _backKeys = keys.empty() ? std::vector<Key>(DefaultBackKeys.begin(), DefaultBackKeys.end()) : std::move(keys);
}

void EventSystem::SetSubmitKeys(std::vector<Key> keys) {
    _submitKeys = keys.empty() ? std::vector<Key>(DefaultSubmitKeys.begin(), DefaultSubmitKeys.end()) : std::move(keys);
}

// The AlwaysBackKeys count beside the chosen ones, so SetBackKeys() cannot take them away.
bool EventSystem::WasBackPressed() const {
    const Input& input = _world.GetInput();
    return AnyPressed(input, AlwaysBackKeys) || AnyPressed(input, _backKeys);
}

bool EventSystem::WasSubmitPressed() const { return AnyPressed(_world.GetInput(), _submitKeys); }

// Gives one direction a frame: with several keys pressed at once the earliest in MoveKeys wins, so
// Left comes before Up.
std::optional<Vec2> EventSystem::PressedMove() const {
    const Input& input = _world.GetInput();
    for (auto [key, direction] : MoveKeys)
        if (input.WasKeyPressed(key)) return direction;
    return std::nullopt;
}

// Starts unarmed, so the key press that led to this call is not itself captured. A capture still
// waiting is replaced.
void EventSystem::CaptureNextKey(std::function<void(Key)> take) {
    _capture = std::move(take);
    _captureArmed = false;
}

void EventSystem::CancelKeyCapture() {
    _capture = nullptr;
    _captureArmed = false;
}

void EventSystem::ProcessKeys(const std::vector<Canvas::Element>& elements) {
    const Input& input = _world.GetInput();
    if (_capture) {
        // The interface hears no key while a capture waits.
        if (!_captureArmed) return;
        // Of several keys pressed in one frame, the lowest numbered is taken and the others are
        // dropped.
        for (int k = 0; k < KeyCount; ++k) {
            if (!input.WasKeyPressed(static_cast<Key>(k))) continue;
            // Taken out first: the handler may ask for another capture.
            std::function<void(Key)> take = std::exchange(_capture, nullptr);
            _captureArmed = false;
            _showsFocus = true;
            take(static_cast<Key>(k));
            return;
        }
        return;
    }
    // Checked before the focus, so back works with nothing selected; it also uses up the frame's
    // submit and moves.
    if (WasBackPressed()) {
        // Back belongs to the frontmost panel: the handler nearest above its topmost element,
        // or nobody (a panel without one ignores back, and nothing below it hears it).
        for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
            // Unlike TopmostAt(), this does not ask for raycastTarget, so a graphic that ignores
            // the pointer can still mark its panel as frontmost.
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
    if (WasSubmitPressed()) {
        _showsFocus = true;
        selected->OnSubmit();
        return;
    }
    if (std::optional<Vec2> direction = PressedMove()) {
        // The first arrow only shows where the focus is.
        if (!_showsFocus) {
            _showsFocus = true;
            return;
        }
        // True from OnMove() means the control used the direction itself, and the focus stays.
        if (!selected->OnMove(*direction)) MoveFocus(*direction, elements);
    }
}

// Gives the focus to the best-scoring control ahead in the direction, lowest score first. With
// none ahead the focus stays where it is; it does not wrap round.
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
        // Only a control that is not covered by a panel in front of it; one scrolled out of
        // its window counts, and its scroll view brings it in.
        const Canvas::Element* top = TopmostAt(centre, elements, true);
        // Handlers are compared, not graphics, because a child graphic of the control may be the
        // one on top at its centre.
        if (!top || HandlerFrom(&top->graphic->Object()) != candidate) continue;
        Vec2 offset = centre - origin;
        float along = offset.Dot(direction);
        // Leaves out controls behind the origin or exactly level with it: Right does not go to one
        // straight above.
        if (along <= 0) continue;
        // The direction has length 1, so this is the sideways distance, which counts double. For
        // Right, an offset of (100, 0) scores 100 and one of (60, 30) scores 60 + 2 * 30 = 120, so
        // the control straight ahead wins although it is farther.
        float across = std::abs(offset.x * direction.y - offset.y * direction.x);
        float score = along + 2 * across;
        // On equal scores the earlier element stays, so a control listed again through another of
        // its graphics changes nothing.
        if (score < bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    if (best) _selected = best;
}

}  // namespace engine::ui
