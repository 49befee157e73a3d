#pragma once

#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/Vector.h"

namespace engine::ui {

// Where an interface element sits in its parent's rectangle, in canvas units
// (pixels of the canvas's reference screen, y up). The anchors are fractions of
// the parent's rectangle; together they span a region that `sizeDelta` widens
// and the anchored position moves (from the anchors' point under the pivot to
// the pivot). Equal anchors give a fixed size placed on one point; anchors
// 0 and 1 stretch the element with its parent. The object's local scale
// scales the element and its children about the pivot.
class RectTransform : public Cloneable<RectTransform> {
public:
    // Canvas units to screen pixels: a scale and an offset, with no rotation.
    struct Mapping {
        Vec2 scale{1, 1};
        Vec2 offset;

        Vec2 Apply(Vec2 point) const { return {point.x * scale.x + offset.x, point.y * scale.y + offset.y}; }
        Vec2 Inverse(Vec2 screen) const { return {(screen.x - offset.x) / scale.x, (screen.y - offset.y) / scale.y}; }
    };

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};
    // Takes the screen's safe area as its rectangle instead of its anchors (the root of a HUD).
    bool fitsSafeArea = false;
    // Scale on top of the local one, set by a control's look (a pressed button shrinks a little).
    float reactionScale = 1;

    // Fixed size on one anchor point; the pivot follows the anchor, so (1, 1) hangs in the top-right corner.
    RectTransform& Place(Vec2 anchor, Vec2 position, Vec2 size);
    // Fills the parent, inset by `margin` on every side.
    RectTransform& Stretch(float margin = 0);

    // The rectangle of the last layout, in its parent's canvas units before scaling.
    const Rect& LocalRect() const { return _rect; }
    // The rectangle as it is drawn, in screen pixels.
    Rect ScreenRect() const;
    // Canvas units of this element to screen pixels, its own scale included.
    const Mapping& ToScreen() const { return _toScreen; }
    // Size of the last layout in canvas units.
    Vec2 Size() const { return _rect.Size(); }

    // Lays this element out in its parent's rectangle and mapping; the canvas
    // calls it top-down every time it lays out.
    void Layout(const Rect& parentRect, const Mapping& parentToScreen, const Rect& safeArea);

private:
    Rect _rect;
    Mapping _toScreen;
};

}  // namespace engine::ui
