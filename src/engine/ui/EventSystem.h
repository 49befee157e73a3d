#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/Key.h"
#include "engine/Ref.h"
#include "engine/Touch.h"
#include "engine/Vector.h"
#include "engine/ui/Canvas.h"

namespace engine {
class Component;
class World;
}  // namespace engine

namespace engine::ui {

class Graphic;
class Selectable;

// Turns the frame's touches, mouse and keys into interface events, right after
// input is read and before any component's frame call. Pointers: the topmost
// raycast target under a finger takes its press; elements of hidden panels,
// and of panels whose group does not block, are passed over. Keys: the arrows
// move the focus to the nearest control that way (only once some control has
// the focus, so the arrows stay the game's otherwise), a submit key (Enter
// unless the game says otherwise) presses the focused control, a back key
// (Escape unless told otherwise) goes back through the topmost cancel handler.
// While a key capture waits, the next key pressed goes to it and nothing else.
// The focus is drawn only while keys are in use; a touch or click hides it.
class EventSystem {
public:
    explicit EventSystem(World& world);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    static EventSystem& Current();

    // The topmost graphic under a screen point that takes pointer events; null over the bare world.
    Graphic* RaycastAt(Vec2 screenPoint) const;
    // Whether the finger is, this frame, over an element that takes pointer events
    // (touch controls pass such fingers over).
    bool IsPointerOverElement(int fingerId) const;

    Selectable* Selected() const;
    void SetSelected(Selectable* selectable);
    // Selects with the focus shown at once: for a key press that picks the control itself.
    void SelectByKey(Selectable* selectable);
    bool ShowsFocus() const { return _showsFocus; }
    bool IsHovered(const Component& component) const;

    // The keys that go back and that press the focused control; an empty list leaves the default.
    void SetBackKeys(std::vector<Key> keys);
    void SetSubmitKeys(std::vector<Key> keys);
    const std::vector<Key>& BackKeys() const { return _backKeys; }
    const std::vector<Key>& SubmitKeys() const { return _submitKeys; }
    // Hands the next key pressed (from the next frame on) to `take` instead of the interface,
    // once; a new capture replaces a waiting one.
    void CaptureNextKey(std::function<void(Key)> take);
    void CancelKeyCapture();
    bool IsCapturingKey() const { return static_cast<bool>(_capture); }

private:
    // A finger moved this share of the screen's shorter side further than a tap would.
    static constexpr float DragThresholdShare = 0.015f;

    struct Press {
        Ref<Component> handler;
        Vec2 pressPosition;
        // The scroll view that may take the finger over, and whether it has.
        Ref<Component> dragger;
        bool dragging = false;
    };

    void Process();
    void ProcessTouch(const Touch& touch, const std::vector<Canvas::Element>& elements);
    void ProcessKeys(const std::vector<Canvas::Element>& elements);
    void ProcessWheel(const std::vector<Canvas::Element>& elements);
    bool MovedPastTap(Vec2 from, Vec2 to) const;
    void MoveFocus(Vec2 direction, const std::vector<Canvas::Element>& elements);
    Component* HandlerAt(Vec2 screenPoint, const std::vector<Canvas::Element>& elements) const;

    World& _world;
    std::uint64_t _hook;
    std::vector<Canvas::Element> _elements;  // the layout Process works on, its room kept between frames
    std::map<int, Press> _presses;  // by finger id
    Ref<Selectable> _selected;
    Ref<Component> _hovered;
    bool _showsFocus = false;
    std::vector<Key> _backKeys{Key::Escape};
    std::vector<Key> _submitKeys{Key::Enter};
    std::function<void(Key)> _capture;
    // A capture asked for during a frame's key handling starts with the next frame's keys.
    bool _captureArmed = false;
};

}  // namespace engine::ui
