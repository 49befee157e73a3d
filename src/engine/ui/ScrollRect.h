#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vector.h"
#include "engine/ui/PointerHandler.h"

namespace engine::ui {

class RectTransform;

// A window onto content larger than itself: a finger drags the content, the mouse
// wheel turns it, and it never leaves a gap at either end (content smaller than the
// window rests at its top or left). Let go while moving, it glides on and slows;
// a control inside that takes the focus of keys or a pad is brought into view.
// It moves in real time, so a paused game scrolls too. Put a RectMask on the same
// element to cut off what lies outside the window.
class ScrollRect : public Cloneable<ScrollRect>, public DragHandler, public ScrollHandler {
public:
    // A child of this element, moved by its anchored position.
    Ref<RectTransform> content;
    bool vertical = true;
    bool horizontal = false;
    bool inertia = true;
    // The share of its speed the content keeps after a second of gliding.
    float decelerationRate = 0.135f;
    // Canvas units one notch of the wheel moves.
    float scrollSensitivity = 110;

    // How far the content can move: its size past the window's, zero when it fits.
    Vec2 Overflow() const;
    // The content's way from where it was authored, at its first end (top, left), in
    // canvas units: 0 to Overflow.
    Vec2 Offset() const;
    // Moves the content that far from its first end, kept inside its ends.
    void SetOffset(Vec2 offset);
    Vec2 Velocity() const { return _velocity; }

    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(Vec2 notches) override;

protected:
    void OnCreate() override;
    void LateUpdate() override;

private:
    // Canvas units of the window per screen pixel.
    float UnitsPerPixel() const;
    // Moves the content by `units` (x right, y up) as far as its ends allow; returns how far it went.
    Vec2 MoveBy(Vec2 units);
    // Keeps the control with the keys' focus inside the window.
    void ShowFocused();

    Vec2 _restPosition;
    Vec2 _velocity;
    bool _dragging = false;
};

}  // namespace engine::ui
