#pragma once

#include "engine/Component.h"

namespace engine::ui {

// Settings for a whole panel: its alpha multiplies into everything below it;
// not interactable, its controls look and act disabled; not blocking, nothing
// below it takes pointer events (they go to what lies underneath).
class CanvasGroup : public Cloneable<CanvasGroup> {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace engine::ui
