#include "game/ui/widgets/AspectLayout.h"

#include "engine/Screen.h"
#include "engine/ui/RectTransform.h"

namespace ui::widgets {

namespace {

bool IsWide() {
    const engine::Screen& screen = engine::Screen::Current();
    return screen.Width() > screen.Height();
}

}  // namespace

// Arranged in the same frame, before it is drawn.
void AspectLayout::OnEnable() { _arrangedWide.reset(); }

void AspectLayout::LateUpdate() {
    if (bool wide = IsWide(); wide != _arrangedWide) Arrange(wide);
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
    }
}

}  // namespace ui::widgets
