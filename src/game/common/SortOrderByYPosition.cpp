/*
 * Turns the object's height into its sprite's sorting order, on every update unless the object is
 * static.
 */
#include "game/common/SortOrderByYPosition.h"

#include "engine/Transform.h"

namespace common {

void SortOrderByYPosition::Sort() {
    engine::SpriteRenderer* renderer = spriteRendererToSort.Get();
    if (!renderer) return;
    float y = GetTransform().Position().y;
    // With offset 2, y = 1.5 gives 2 - 15 = -13 and y = -1.5 gives 2 + 15 = 17, the one in front.
    renderer->sortingOrder = static_cast<int>(zOrderOffset + y * -NumbersAfterDecimalPoint);
}

void SortOrderByYPosition::Start() { Sort(); }

void SortOrderByYPosition::Update() {
    if (isStatic && _isSorted) return;
    Sort();
    if (isStatic) _isSorted = true;
}

}  // namespace common
