#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vector.h"

namespace engine::ui {
class RectTransform;
}

namespace tutorial {

// Where a lesson's card stands: over the arena, under the mage's bar, on a phone
// held upright; in the free band beside the arena, a little smaller, on a screen
// wider than it is tall. It follows a turn of the screen at once.
class LessonCardPlacement : public engine::Cloneable<LessonCardPlacement> {
public:
    struct Place {
        engine::Vec2 anchor;
        engine::Vec2 position;
        float scale = 1;
    };

    engine::Ref<engine::ui::RectTransform> card;
    Place upright;
    Place wide;

protected:
    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }

private:
    void Refresh();
};

}  // namespace tutorial
