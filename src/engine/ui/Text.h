#pragma once

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine::ui {

// Text set inside its element's rectangle: a localised entry of a string
// table (read again every frame, so a change of language shows at once) or,
// without an entry, the literal text. Sizes are canvas units (line height). Without wrapping a line that is too long is set smaller until it
// fits; with wrapping lines break between words. Texts take no pointer events
// unless asked to.
class Text : public Cloneable<Text, Graphic> {
public:
    Text() { raycastTarget = false; }

    std::string text;
    std::string table;
    std::string entry;
    std::vector<std::string> arguments;  // put into the entry's {0}, {1}, ...
    float fontSize = 48;
    HorizontalAlign horizontal = HorizontalAlign::Center;
    VerticalAlign vertical = VerticalAlign::Middle;
    bool wrap = false;
    bool bold = false;
    // A shadow under the letters keeps them readable over the busy arena; none while transparent.
    Color shadowColor{0, 0, 0, 0};
    Vec2 shadowOffset{0, -4};

    // Shows the entry of the table from now on.
    Text& Localised(std::string tableName, std::string entryName, std::vector<std::string> args = {});
    // What a player reads now.
    std::string Shown() const;

    void Collect(const RectTransform& rect, float groupAlpha, UiDrawItems& out) const override;
};

}  // namespace engine::ui
