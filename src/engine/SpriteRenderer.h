#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/DrawOrder.h"
#include "engine/Fresh.h"
#include "engine/Sprite.h"
#include "engine/Vector.h"

namespace engine {

class SpriteCatalog;
struct SpriteInfo;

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
    // A silhouette of the sprite in this colour drawn `outlineWidth` screen pixels around
    // it, under it; none while its alpha is 0.
    Color outlineColor = Color::Clear();
    float outlineWidth = 3;
    // Lights the picture: it is drawn once more over itself, added at this strength (0 none, 1 doubled).
    float glow = 0;

    Color FinalColor() const { return color * materialColor; }
    // Increases with each renderer created; ties of sortingOrder are drawn in this order.
    std::uint64_t CreationIndex() const { return *_creationIndex; }

    // The catalog's entry for `sprite`, looked up again only when the name or the catalog changes;
    // null for an unknown or empty name.
    const SpriteInfo* Resolve(const SpriteCatalog& catalog) const;

protected:
    void OnCreate() override;
    void OnEnable() final;
    void OnDisable() final;

private:
    template <class>
    friend class DrawOrder;

    struct Resolved {
        std::string name;
        std::uint64_t catalog = 0;  // its serial
        const SpriteInfo* info = nullptr;
    };

    Fresh<std::uint64_t> _creationIndex;
    Fresh<std::size_t> _drawSlot;
    mutable Fresh<Resolved> _resolved;
};

}  // namespace engine
