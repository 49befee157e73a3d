/*
 * Draws the viewer's controls over the battle from the layout and state that ReplayControls holds.
 * Sizes within the strip are multiples of the layout's unit, so the drawing grows and shrinks with
 * it. Shapes are painted back to front, each over the last. Coordinates are drawable pixels, so a
 * logical size set on the renderer has to be cleared before the call.
 */
#include "app/ReplayOverlay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace app {

namespace {

constexpr SDL_Color OverlayLight{240, 236, 250, 255};
constexpr SDL_Color OverlayLit{255, 226, 140, 255};
constexpr SDL_Color OverlayShade{10, 8, 20, 170};
constexpr SDL_Color OverlayTrack{90, 84, 120, 255};
constexpr SDL_Color OverlayPlayed{240, 200, 90, 255};

using OverlayBox = ReplayControls::Layout::Box;

// Leaves the renderer's draw colour changed.
void FillBox(SDL_Renderer* renderer, const OverlayBox& box, SDL_Color colour) {
    SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
    const SDL_FRect rect{box.left, box.top, box.width, box.height};
    SDL_RenderFillRectF(renderer, &rect);
}

void FillTriangle(SDL_Renderer* renderer, SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_Color colour) {
    // With no texture the colour comes from the corners alone, and their texture coordinates stay
    // empty.
    const SDL_Vertex corners[3] = {{a, colour, {}}, {b, colour, {}}, {c, colour, {}}};
    SDL_RenderGeometry(renderer, nullptr, corners, 3, nullptr, 0);
}

// A line of `width` from a to b, as two triangles.
void StrokeLine(SDL_Renderer* renderer, SDL_FPoint a, SDL_FPoint b, float width, SDL_Color colour) {
    // The floor keeps two equal points from dividing by zero; the line then has no area.
    const float dx = b.x - a.x, dy = b.y - a.y, length = std::max(std::hypot(dx, dy), 0.001f);
    // The line's normal, scaled to half the width: from (0, 0) to (10, 0) at width 4 it is (0, 2),
    // so the corners lie 2 above and 2 below the line.
    const float nx = -dy / length * width / 2, ny = dx / length * width / 2;
    const SDL_Vertex corners[4] = {{{a.x + nx, a.y + ny}, colour, {}},
                                   {{b.x + nx, b.y + ny}, colour, {}},
                                   {{b.x - nx, b.y - ny}, colour, {}},
                                   {{a.x - nx, a.y - ny}, colour, {}}};
    const int order[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, nullptr, corners, 4, order, 6);
}

// A fan of 48 triangles: corner 0 is the centre, corners 1 to 48 go round the rim, and each
// triangle joins the centre to two neighbours on the rim.
void FillDisc(SDL_Renderer* renderer, SDL_FPoint centre, float radius, SDL_Color colour) {
    constexpr int Sides = 48;
    std::array<SDL_Vertex, Sides + 1> corners;
    std::array<int, Sides * 3> order;
    corners[0] = {centre, colour, {}};
    for (int i = 0; i < Sides; ++i) {
        const double angle = 2 * std::numbers::pi * i / Sides;
        corners[static_cast<std::size_t>(i) + 1] = {{centre.x + radius * static_cast<float>(std::cos(angle)),
                                                     centre.y + radius * static_cast<float>(std::sin(angle))},
                                                    colour,
                                                    {}};
        const auto at = static_cast<std::size_t>(i) * 3;
        order[at] = 0;
        order[at + 1] = i + 1;
        // The last triangle closes the circle: at i = 47 it joins corners 0, 48 and 1.
        order[at + 2] = i + 1 < Sides ? i + 2 : 1;
    }
    SDL_RenderGeometry(renderer, nullptr, corners.data(), static_cast<int>(corners.size()), order.data(),
                       static_cast<int>(order.size()));
}

}  // namespace

void DrawReplayOverlay(SDL_Renderer* renderer, const ReplayControls& controls, double progress, bool ended) {
    const ReplayControls::Layout& layout = controls.GetLayout();
    const float unit = layout.unit;
    // Without blending, the shade's alpha would count for nothing and the strip would hide the
    // battle beneath it. The setting also holds for the untextured triangles.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    FillBox(renderer, layout.strip, OverlayShade);
    auto colourOf = [&](ReplayControls::Control control) {
        return controls.Hovered() == control ? OverlayLit : OverlayLight;
    };

    // The bar: a thin track, the played part over it.
    const float middle = layout.strip.top + layout.strip.height / 2;
    // The bar's box is as tall as the strip; the track takes 0.6 of a unit about its middle.
    OverlayBox track{layout.bar.left, middle - unit * 0.3f, layout.bar.width, unit * 0.6f};
    FillBox(renderer, track, OverlayTrack);
    // Only the width shrinks, so the played part grows from the left: at 0.25 a track of 1248
    // pixels shows 312.
    track.width *= static_cast<float>(std::clamp(progress, 0.0, 1.0));
    FillBox(renderer, track, OverlayPlayed);

    // The speed: as many arrow heads as the speed's place in 1x, 2x, 4x.
    const int heads = controls.SpeedIndex() + 1;
    const float headWidth = unit * 1.1f, step = unit * 1.3f;
    // Centres the row in the button. Three heads take 2 * 1.3 + 1.1 = 3.7 units of its 6, so the
    // first starts 1.15 units in; a single head starts 2.45 units in.
    float left = layout.speed.left + (layout.speed.width - (step * static_cast<float>(heads - 1) + headWidth)) / 2;
    for (int i = 0; i < heads; ++i, left += step)
        FillTriangle(renderer, {left, middle - unit * 0.8f}, {left + headWidth, middle}, {left, middle + unit * 0.8f},
                 colourOf(ReplayControls::Control::Speed));

    // Close: a cross.
    const float cx = layout.close.left + layout.close.width / 2, arm = unit * 0.7f;
    const SDL_Color cross = colourOf(ReplayControls::Control::Close);
    StrokeLine(renderer, {cx - arm, middle - arm}, {cx + arm, middle + arm}, unit * 0.3f, cross);
    StrokeLine(renderer, {cx - arm, middle + arm}, {cx + arm, middle - arm}, unit * 0.3f, cross);

    // A replay that has ended shows no play sign even when paused, as there is nothing left to
    // resume.
    if (!controls.Paused() || ended) return;
    // Paused: a round play sign in the middle of the battle.
    const SDL_FPoint centre{layout.strip.width / 2, layout.strip.top / 2};
    const float radius = unit * 3;
    FillDisc(renderer, centre, radius, OverlayShade);
    const SDL_Color sign = colourOf(ReplayControls::Control::Screen);
    // The tip reaches 0.5 of the radius to the right and the back edge 0.3 to the left, which puts
    // the triangle's centre of mass within 0.04 of the radius from the disc's centre.
    FillTriangle(renderer, {centre.x - radius * 0.3f, centre.y - radius * 0.45f}, {centre.x + radius * 0.5f, centre.y},
             {centre.x - radius * 0.3f, centre.y + radius * 0.45f}, sign);
}

}  // namespace app
