#pragma once

#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vector.h"

namespace engine::ui {
class RectTransform;
}

namespace ui::widgets {

// Two arrangements of a panel's pieces, one for upright screens and one for
// wide ones (wider than tall, unless the panel draws the line elsewhere),
// switched whenever the screen turns or is resized: a landscape window lays
// side by side what a phone stacks.
class AspectLayout : public engine::Cloneable<AspectLayout> {
public:
    // Where a piece hangs from its parent's point `anchor`, and its size, in canvas units;
    // `scale` shrinks or grows it with its children about its pivot.
    struct Placement {
        engine::Vec2 anchor{0.5f, 0.5f};
        engine::Vec2 position;
        engine::Vec2 size;
        float scale = 1;
    };
    struct Piece {
        engine::Ref<engine::ui::RectTransform> rect;
        Placement upright;
        Placement wide;
    };

    std::vector<Piece> pieces;
    // A screen is wide while its height is less than this many times its width.
    float wideBelowRatio = 1;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Arrange(bool wide);

    std::optional<bool> _arrangedWide;
};

}  // namespace ui::widgets
