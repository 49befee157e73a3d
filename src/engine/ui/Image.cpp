#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/SpriteCatalog.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

constexpr float Pi = 3.14159265358979f;

// A point of the rectangle by its fraction from the bottom-left corner, and the matching image point.
UiVertex At(const Rect& screen, Vec2 fraction) { return {screen.PointAt(fraction), {fraction.x, 1 - fraction.y}}; }

void AddQuad(const Rect& screen, Vec2 from, Vec2 to, std::vector<UiVertex>& out) {
    UiVertex a = At(screen, from), b = At(screen, {to.x, from.y}), c = At(screen, to), d = At(screen, {from.x, to.y});
    // Split along the top-left to bottom-right diagonal, as the world's sprites are (see SdlRenderer).
    out.insert(out.end(), {a, b, d, b, c, d});
}

// Where a ray from the centre, `degrees` clockwise from straight up, leaves the
// rectangle, as a fraction of it (the sweep is even in the rectangle's own proportions).
Vec2 EdgeAt(float degrees) {
    float radians = degrees * Pi / 180;
    Vec2 direction{std::sin(radians), std::cos(radians)};
    float reach = 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
    return {0.5f + direction.x * reach, 0.5f + direction.y * reach};
}

void AddRadial(const Rect& screen, float amount, std::vector<UiVertex>& out) {
    float end = amount * 360;
    // Split at the corners so that every triangle's outer side lies on one edge.
    std::array<float, 6> stops{0, 45, 135, 225, 315, 360};
    UiVertex centre = At(screen, {0.5f, 0.5f});
    for (std::size_t i = 0; i + 1 < stops.size() && stops[i] < end; ++i) {
        float to = std::min(stops[i + 1], end);
        out.insert(out.end(), {centre, At(screen, EdgeAt(stops[i])), At(screen, EdgeAt(to))});
    }
}

}  // namespace

Vec2 Image::NativeSize() const {
    const SpriteInfo* info = SpriteCatalog::Shared().Find(sprite.name);
    return info ? info->size * SpriteCatalog::PixelsPerUnit : Vec2{};
}

void Image::SetNativeSize() {
    Vec2 size = NativeSize();
    if (size == Vec2{}) return;
    if (auto* rect = Rect()) {
        rect->anchorMax = rect->anchorMin;
        rect->sizeDelta = size;
    }
}

void Image::Collect(const RectTransform& rect, float groupAlpha, UiDrawItems& out) const {
    const Color drawn = DrawnColor(groupAlpha);
    if (drawn.a <= 0) return;
    UiDrawItem& item = out.Add();
    item.color = drawn;
    item.sprite = sprite.name;
    engine::Rect screen = rect.ScreenRect();
    Vec2 native = NativeSize();
    Vec2 size = screen.Size();
    if (native.x > 0 && native.y > 0 && size.x > 0 && size.y > 0) {
        if (preserveAspect) {
            float fit = std::min(size.x / native.x, size.y / native.y);
            Vec2 min = screen.Center() - native * (fit * 0.5f);
            screen = {min, min + native * fit};
        }
        // Rasterised at the size it is shown, so a stretched picture stays sharp.
        float shown = std::max(screen.Size().x / native.x, screen.Size().y / native.y);
        item.pixelsPerUnit = shown * SpriteCatalog::PixelsPerUnit;
    }
    float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    switch (fillMethod) {
        case FillMethod::None: AddQuad(screen, {0, 0}, {1, 1}, item.triangles); break;
        case FillMethod::Horizontal:
            if (fillOrigin == FillOrigin::Left)
                AddQuad(screen, {0, 0}, {amount, 1}, item.triangles);
            else
                AddQuad(screen, {1 - amount, 0}, {1, 1}, item.triangles);
            break;
        case FillMethod::Radial: AddRadial(screen, amount, item.triangles); break;
    }
    if (item.triangles.empty() || amount <= 0) out.DropLast();
}

}  // namespace engine::ui
