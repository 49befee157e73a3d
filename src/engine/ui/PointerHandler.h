#pragma once

#include "engine/ui/PointerEvent.h"

namespace engine::ui {

// A component that hears the pointer events of its element. The event system
// hands a press to the first handler found from the hit element up through its
// parents; drag, up and click go to the same handler. Click follows up when the
// finger is lifted over the element it went down on.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    // A control that follows the finger itself (a slider) keeps it from a scroll view around it.
    virtual bool KeepsDrag() const { return false; }
};

// A component that takes over a finger pressed on it or on any element under it
// once the finger travels further than a tap would (a scroll view). The handler
// that had the press hears the finger lifted and no click; the drag handler hears
// the rest of the finger's way.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    // A finger went down within reach; the drag may or may not follow.
    virtual void OnPotentialDrag(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

// A component that hears the mouse wheel turned over its element or any under it.
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    // Notches as the wheel turned them: y up, x right.
    virtual void OnScroll(Vec2 notches) = 0;
};

// A component that hears "back" (Escape, the phone's back button, the pad's B):
// the topmost shown one takes it.
class CancelHandler {
public:
    virtual ~CancelHandler() = default;
    virtual void OnCancel() = 0;
};

}  // namespace engine::ui
