#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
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
// and a pad's d-pad move the focus to the nearest control that way (only once
// some control has the focus, so the arrows stay the game's otherwise), a submit
// key (Enter and PadA unless the game says otherwise) presses the focused
// control, a back key (Escape and PadStart unless told otherwise, and always the
// phone's Back and the pad's B) goes back through the topmost cancel handler.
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

    // Back goes back with these whatever keys the game binds: a player can always leave a panel.
    static constexpr std::array<Key, 2> AlwaysBackKeys{Key::Back, Key::PadB};
    static constexpr std::array<Key, 2> DefaultBackKeys{Key::Escape, Key::PadStart};
    static constexpr std::array<Key, 2> DefaultSubmitKeys{Key::Enter, Key::PadA};

    // The keys that go back (beside AlwaysBackKeys) and that press the focused control; an
    // empty list leaves the default.
    void SetBackKeys(std::vector<Key> keys);
    void SetSubmitKeys(std::vector<Key> keys);
    const std::vector<Key>& BackKeys() const { return _backKeys; }
    const std::vector<Key>& SubmitKeys() const { return _submitKeys; }
    // Whether a back key, or a submit key, went down this frame.
    bool WasBackPressed() const;
    bool WasSubmitPressed() const;
    // The way a focus-moving key pressed this frame points, if one was.
    std::optional<Vec2> PressedMove() const;
    // Hands the next key pressed (from the next frame on) to `take` instead of the interface,
    // once; a new capture replaces a waiting one.
    void CaptureNextKey(std::function<void(Key)> take);
    void CancelKeyCapture();
    bool IsCapturingKey() const { return static_cast<bool>(_capture); }

    // The interface is laid out right after input only in frames whose pointers or keys need it;
    // a component that reads the laid-out rectangles in its own frame calls (a scroll view
    // keeping its content within its window, say) asks here to have them every frame it runs.
    void KeepLaidOutFor(Component& reader);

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
    bool NeedsLayout() const;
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
    std::vector<Ref<Component>> _layoutReaders;
    Ref<Selectable> _selected;
    Ref<Component> _hovered;
    bool _showsFocus = false;
    std::vector<Key> _backKeys{DefaultBackKeys.begin(), DefaultBackKeys.end()};
    std::vector<Key> _submitKeys{DefaultSubmitKeys.begin(), DefaultSubmitKeys.end()};
    std::function<void(Key)> _capture;
    // A capture asked for during a frame's key handling starts with the next frame's keys.
    bool _captureArmed = false;
};

}  // namespace engine::ui
