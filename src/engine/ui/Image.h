#pragma once

#include "engine/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

// A sprite stretched over its element's rectangle, or a plain colour without
// one. Filled, it shows only `fillAmount` of itself: from one side across
// (a bar), or swept clockwise from twelve o'clock (a timer ring).
class Image : public Cloneable<Image, Graphic> {
public:
    enum class FillMethod { None, Horizontal, Radial };
    enum class FillOrigin { Left, Right };  // of a horizontal fill

    Sprite sprite;
    FillMethod fillMethod = FillMethod::None;
    FillOrigin fillOrigin = FillOrigin::Left;
    float fillAmount = 1;
    // Fits the sprite inside the rectangle with its own proportions, centred.
    bool preserveAspect = false;

    // The element takes the sprite's size: one canvas unit per pixel of its SVG.
    void SetNativeSize();
    // The sprite's size in canvas units; zero without a known sprite.
    Vec2 NativeSize() const;

    void Collect(const RectTransform& rect, float groupAlpha, UiDrawItems& out) const override;
};

}  // namespace engine::ui
