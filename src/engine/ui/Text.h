#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine::ui {

// Text set inside its element's rectangle. Sizes are canvas units (line
// height). Without wrapping a line that is too long is set smaller until it
// fits; with wrapping lines break between words. Texts take no pointer events
// unless asked to.
class Text : public Cloneable<Text, Graphic> {
public:
    Text() { raycastTarget = false; }

    std::string text;
    float fontSize = 48;
    HorizontalAlign horizontal = HorizontalAlign::Center;
    VerticalAlign vertical = VerticalAlign::Middle;
    bool wrap = false;
    bool bold = false;
    // A shadow under the letters keeps them readable over the busy arena; none while transparent.
    Color shadowColor{0, 0, 0, 0};
    Vec2 shadowOffset{0, -4};

    void Collect(const RectTransform& rect, float groupAlpha, std::vector<UiDrawItem>& out) const override;
};

}  // namespace engine::ui
