/*
 * Turns a text element into at most one draw item per call. The string is resolved first, from the
 * string table or the literal text, and the element's rectangle then gives it its place and pixel
 * size.
 */
#include "engine/ui/Text.h"

#include "engine/Localization.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

Text& Text::Localised(std::string tableName, std::string entryName, std::vector<std::string> args) {
    table = std::move(tableName);
    entry = std::move(entryName);
    arguments = std::move(args);
    return *this;
}

std::string Text::Shown() const {
    if (entry.empty()) return text;
    std::vector<FormatArgument> values(arguments.begin(), arguments.end());
    return Localization::Instance().GetString(table, entry, std::span<const FormatArgument>(values));
}

void Text::Collect(const RectTransform& rect, float groupAlpha, UiDrawItems& out) const {
    const Color drawn = DrawnColor(groupAlpha);
    if (drawn.a <= 0) return;
    UiDrawItem& item = out.Add();
    item.kind = UiDrawItem::Kind::Text;
    item.color = drawn;
    item.text = Shown();
    // The item was added before its string was known, so an empty one has to be taken out again.
    if (item.text.empty()) return out.DropLast();
    item.pixelSize = fontSize * rect.ToScreen().scale.y;
    item.box = rect.ScreenRect();
    item.horizontal = horizontal;
    item.vertical = vertical;
    item.wrap = wrap;
    item.bold = bold;
    item.shadowColor = shadowColor;
    // The shadow fades with the letters: a shadow alpha of 0.5 under letters at 0.5 is drawn at
    // 0.25.
    item.shadowColor.a *= item.color.a;
    item.shadowOffset = shadowOffset * rect.ToScreen().scale.y;
}

}  // namespace engine::ui
