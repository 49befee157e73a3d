#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Text::Collect(const RectTransform& rect, float groupAlpha, std::vector<UiDrawItem>& out) const {
    UiDrawItem item;
    item.kind = UiDrawItem::Kind::Text;
    item.color = DrawnColor(groupAlpha);
    if (text.empty() || item.color.a <= 0) return;
    item.text = text;
    item.pixelSize = fontSize * rect.ToScreen().scale.y;
    item.box = rect.ScreenRect();
    item.horizontal = horizontal;
    item.vertical = vertical;
    item.wrap = wrap;
    item.bold = bold;
    item.shadowColor = shadowColor;
    item.shadowColor.a *= item.color.a;
    item.shadowOffset = shadowOffset * rect.ToScreen().scale.y;
    out.push_back(std::move(item));
}

}  // namespace engine::ui
