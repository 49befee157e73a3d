/*
 * Each late update compares the screen's shape with the panel's limit and rewrites the pieces only
 * when the answer differs from the arrangement last applied. Enabling forgets that arrangement, so
 * the next late update places the pieces again even on an unchanged screen.
 */
#include "game/ui/widgets/AspectLayout.h"

#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/ui/RectTransform.h"

namespace ui::widgets {

namespace {

bool IsWide(float belowRatio) {
    const engine::Screen& screen = engine::Screen::Current();
    // With the limit at 1, a 1080 by 1920 screen gives 1.78 and is upright, while 1920 by 1080
    // gives 0.56 and is wide; an exact square gives 1 and counts as upright.
    return static_cast<float>(screen.Height()) / static_cast<float>(screen.Width()) < belowRatio;
}

}  // namespace

// Arranged in the same frame, before it is drawn.
void AspectLayout::OnEnable() { _arrangedWide.reset(); }

void AspectLayout::LateUpdate() {
    // An empty optional is unequal to both true and false, which is what forces the first
    // arrangement.
    if (bool wide = IsWide(wideBelowRatio); wide != _arrangedWide) Arrange(wide);
}

void AspectLayout::Arrange(bool wide) {
    _arrangedWide = wide;
    for (const Piece& piece : pieces) {
        auto* rect = piece.rect.Get();
        if (!rect) continue;
        const Placement& place = wide ? piece.wide : piece.upright;
        rect->anchorMin = rect->anchorMax = place.anchor;
        rect->anchoredPosition = place.position;
        rect->sizeDelta = place.size;
        rect->Object().GetTransform().SetLocalScale({place.scale, place.scale, 1});
    }
}

}  // namespace ui::widgets
