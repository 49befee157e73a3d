/*
 * Works out columns and rows from the parent's width, sizes its own element to hold them, then
 * writes anchors and positions into the children for the layout that follows.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void GridLayout::Arrange(const Rect& parentRect) {
    auto* own = Object().GetComponent<RectTransform>();
    if (!own) return;
    auto cellOf = [](const std::unique_ptr<SceneObject>& child) {
        return child->ActiveSelf() ? child->GetComponent<RectTransform>() : nullptr;
    };
    int count = 0;
    for (auto& child : Object().Children())
        if (cellOf(child)) ++count;

    const Vec2 pitch = cellSize + spacing;
    // One spacing is added because n cells have n - 1 gaps. Width 1080, padding 20, cells 300 and
    // spacing 40 give 1080 / 340, so 3 columns.
    float room = parentRect.Size().x - 2 * padding + spacing.x;
    int columns = pitch.x > 0 ? static_cast<int>(std::floor(room / pitch.x)) : 1;
    if (maxColumns > 0) columns = std::min(columns, maxColumns);
    // Kept at 1 or more, so the divisions below hold even without children.
    columns = std::max(1, std::min(columns, std::max(1, count)));
    _columns = columns;
    const int rows = (count + columns - 1) / columns;

    Vec2 size{columns * cellSize.x + (columns - 1) * spacing.x + 2 * padding,
              rows * cellSize.y + std::max(0, rows - 1) * spacing.y + 2 * padding};
    float top = padding;
    if (centresInParentHeight && size.y < parentRect.Size().y) {
        top += (parentRect.Size().y - size.y) / 2;
        size.y = parentRect.Size().y;
    }
    // Layout adds the anchors' span to sizeDelta, so it is taken off here: 700 wide, stretched
    // over 1000, becomes -300.
    own->sizeDelta = {size.x - (own->anchorMax.x - own->anchorMin.x) * parentRect.Size().x,
                      size.y - (own->anchorMax.y - own->anchorMin.y) * parentRect.Size().y};

    int i = 0;
    for (auto& child : Object().Children()) {
        RectTransform* placed = cellOf(child);
        if (!placed) continue;
        int row = i / columns, column = i % columns;
        ++i;
        // With 7 cells in 3 columns the last row holds 1, and is centred by its own width.
        int inRow = std::min(columns, count - row * columns);
        float left = -(inRow * cellSize.x + (inRow - 1) * spacing.x) / 2;
        RectTransform& cell = *placed;
        cell.anchorMin = cell.anchorMax = {0.5f, 1};
        cell.pivot = {0.5f, 0.5f};
        cell.sizeDelta = cellSize;
        cell.anchoredPosition = {left + cellSize.x / 2 + column * pitch.x, -(top + cellSize.y / 2 + row * pitch.y)};
    }
}

}  // namespace engine::ui
