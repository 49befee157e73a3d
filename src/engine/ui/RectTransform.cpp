/*
 * Turns anchors, pivot and sizes into a rectangle in the parent's units plus a mapping to screen
 * pixels; a parent must be laid out before its children, which build on both.
 */
#include "engine/ui/RectTransform.h"

#include "engine/SceneObject.h"

namespace engine::ui {

RectTransform& RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size) {
    anchorMin = anchorMax = pivot = anchor;
    anchoredPosition = position;
    sizeDelta = size;
    return *this;
}

RectTransform& RectTransform::Stretch(float margin) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    anchoredPosition = {};
    // The anchors already span the parent, so a negative size insets it, one margin per side.
    sizeDelta = {-2 * margin, -2 * margin};
    return *this;
}

Rect RectTransform::ScreenRect() const { return {_toScreen.Apply(_rect.min), _toScreen.Apply(_rect.max)}; }

void RectTransform::Layout(const Rect& parentRect, const Mapping& parentToScreen, const Rect& safeArea) {
    if (fitsSafeArea) {
        // The safe area comes in screen pixels and is brought back into the parent's units.
        _rect = {parentToScreen.Inverse(safeArea.min), parentToScreen.Inverse(safeArea.max)};
    } else {
        Vec2 spanMin = parentRect.PointAt(anchorMin);
        Vec2 spanMax = parentRect.PointAt(anchorMax);
        Vec2 size = spanMax - spanMin + sizeDelta;
        // Stretched anchors measure the position from the point of their span under the pivot.
        Vec2 anchorPoint = Rect{spanMin, spanMax}.PointAt(pivot);
        Vec2 pivotPoint = anchorPoint + anchoredPosition;
        Vec2 min{pivotPoint.x - pivot.x * size.x, pivotPoint.y - pivot.y * size.y};
        _rect = {min, min + size};
    }
    // Scaling about the pivot: p -> pivot + (p - pivot) * s, then the parent's mapping.
    Vec3 local = Object().GetTransform().LocalScale();
    Vec2 scale{local.x * reactionScale, local.y * reactionScale};
    Vec2 pivotPoint = _rect.PointAt(pivot);
    // Keeps the pivot still: at x 100 and scale 0.5 the offset is 50, and 100 * 0.5 + 50 is 100
    // again.
    Vec2 offset{pivotPoint.x * (1 - scale.x), pivotPoint.y * (1 - scale.y)};
    _toScreen.scale = {parentToScreen.scale.x * scale.x, parentToScreen.scale.y * scale.y};
    _toScreen.offset = parentToScreen.Apply(offset);
}

}  // namespace engine::ui
