#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/DrawOrder.h"
#include "engine/Fresh.h"
#include "engine/Vector.h"

namespace engine {

// A line of HUD text placed on the screen, not in the world, drawn over every
// sprite. Sizes are pixels of a reference screen ReferenceHeight pixels high and
// scale with the real screen's height.
class TextRenderer : public Cloneable<TextRenderer> {
public:
    static constexpr float ReferenceHeight = 960;

    std::string text;
    float fontSize = 32;
    Color color = Color::White();
    // Point of the screen the text hangs on, as a fraction from the bottom-left corner.
    Vec2 anchor{0.5f, 0.5f};
    // Reference pixels from the anchor, y up.
    Vec2 offset;
    // Point of the text's box placed on the anchor, as a fraction from its bottom-left corner.
    Vec2 pivot{0.5f, 0.5f};
    // Among texts, lower orders are drawn first; equal orders in creation order.
    int sortingOrder = 0;

    // Increases with each text created.
    std::uint64_t CreationIndex() const { return *_creationIndex; }

protected:
    void OnCreate() override;
    void OnEnable() final;
    void OnDisable() final;

private:
    template <class>
    friend class DrawOrder;

    Fresh<std::uint64_t> _creationIndex;
    Fresh<std::size_t> _drawSlot;
};

}  // namespace engine
