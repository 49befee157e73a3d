#pragma once

#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/Vector.h"

namespace engine::ui {

// Lays the active children of its element out in rows of equal cells, as many to a
// row as the parent's width holds (one column on a phone, more in a landscape window),
// an unfilled last row centred, and sizes its element to hold them. The children hang
// from its top edge; a ScrollRect around it scrolls what does not fit.
class GridLayout : public Cloneable<GridLayout> {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    // Room round the cells, inside the element.
    float padding = 0;
    // At most this many cells to a row; 0 for as many as fit.
    int maxColumns = 0;
    // Cells that take less than the parent's height sit in its middle, the element as tall as the parent.
    bool centresInParentHeight = false;

    // Places the children and sizes the element for a parent of this rectangle; the
    // canvas calls it before it lays the element out.
    void Arrange(const Rect& parentRect);
    int Columns() const { return _columns; }

private:
    int _columns = 1;
};

}  // namespace engine::ui
