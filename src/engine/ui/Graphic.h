#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Vector.h"
#include "engine/UiDrawItem.h"

namespace engine::ui {

class RectTransform;

// Something an interface element shows: a picture or a text. It needs a
// RectTransform on its object. A raycast target takes pointer events for its
// element (and the handlers above it); the topmost one under a finger wins.
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    // Multiplied into the colour by a control's look (pressed, disabled); not authored.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    Color DrawnColor(float groupAlpha) const {
        Color drawn = color * _tint;
        drawn.a *= groupAlpha;
        return drawn;
    }

    RectTransform* Rect() const;

    // Adds what it shows, with the alpha of the canvas groups above it.
    virtual void Collect(const RectTransform& rect, float groupAlpha, UiDrawItems& out) const = 0;

private:
    Color _tint = Color::White();
};

}  // namespace engine::ui
