#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SpriteRenderer.h"

namespace common {

// Draws what stands lower on the screen in front of what stands higher.
class SortOrderByYPosition : public engine::Cloneable<SortOrderByYPosition> {
public:
    // Order steps per world unit of height.
    static constexpr int NumbersAfterDecimalPoint = 10;

    engine::Ref<engine::SpriteRenderer> spriteRendererToSort;
    // Keeps the parts of one object (shadow, body, effect) in a fixed order among themselves.
    int zOrderOffset = 0;
    // For things that never move: sorted before the first frame and in it, then left alone.
    bool isStatic = false;

    void Sort();

protected:
    void Start() override;
    void Update() override;

private:
    bool _isSorted = false;
};

}  // namespace common
