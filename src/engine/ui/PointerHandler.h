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
};

// A component that hears "back" (Escape, the phone's back button, the pad's B):
// the topmost shown one takes it.
class CancelHandler {
public:
    virtual ~CancelHandler() = default;
    virtual void OnCancel() = 0;
};

}  // namespace engine::ui
