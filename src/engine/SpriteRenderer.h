#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "engine/Sprite.h"
#include "engine/Vector.h"

namespace engine {

// Draws a sprite of the manifest at its object's position, rotation and scale,
// its pivot on the object's point. The drawn colour is the sprite's own colours
// multiplied by `color` and then by `materialColor`: game code animates `color`
// (damage flashes) while `materialColor` carries a standing tint (transparency),
// so neither overwrites the other.
class SpriteRenderer : public Cloneable<SpriteRenderer> {
public:
    Sprite sprite;
    Color color = Color::White();
    Color materialColor = Color::White();
    // Lower orders are drawn first (behind); equal orders in creation order.
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;

    Color FinalColor() const { return color * materialColor; }
    // Increases with each renderer created; ties of sortingOrder are drawn in this order.
    std::uint64_t CreationIndex() const { return *_creationIndex; }

protected:
    void OnCreate() override;

private:
    Fresh<std::uint64_t> _creationIndex;
};

}  // namespace engine
