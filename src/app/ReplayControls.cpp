/*
 * Turns a frame's keys, pad buttons, touches and pointer into the viewer's pause, speed and close
 * state. For lays out the strip and At finds the control under a point; Read looks points up in
 * the layout last set, so the layout has to be set before Read for taps to land where the controls
 * are drawn. Where each finger went down is kept between calls, as a tap may span many frames.
 */
#include "app/ReplayControls.h"

#include <algorithm>

#include "engine/Input.h"

namespace app {

// At 1600 by 1200 pixels and a density of 2 the window is 600 points high, so the strip takes 48
// points, or 96 pixels, and the unit is 32. The bar then runs from 224 to 1472, a unit after the
// speed button and half a unit before the close button at 1488.
ReplayControls::Layout ReplayControls::Layout::For(engine::Vec2 pixels, float pixelsPerPoint) {
    // The floor keeps a density of zero from dividing by zero.
    const float points = pixels.y / std::max(pixelsPerPoint, 0.01f);
    // A finger's height, a little more on a large screen, and never most of a small window.
    const float stripPoints = std::min(std::max(48.0f, points / 20), points / 4);
    Layout layout;
    layout.unit = stripPoints * pixelsPerPoint / 3;
    const float unit = layout.unit, height = unit * 3, top = pixels.y - height;
    layout.strip = {0, top, pixels.x, height};
    layout.speed = {0, top, unit * 6, height};
    layout.close = {pixels.x - unit * 3.5f, top, unit * 3.5f, height};
    // A window too narrow for both buttons gets a bar of no width, not a negative one.
    layout.bar = {unit * 7, top, std::max(0.0f, layout.close.left - unit * 7.5f), height};
    return layout;
}

ReplayControls::Control ReplayControls::Layout::At(engine::Vec2 point) const {
    if (speed.Holds(point)) return Control::Speed;
    if (close.Holds(point)) return Control::Close;
    if (bar.Holds(point)) return Control::Bar;
    // Tested after the controls that lie within it, so that only the gaps between them come to
    // None.
    if (strip.Holds(point)) return Control::None;
    return point.y < strip.top && point.x >= 0 && point.x < strip.width && point.y >= 0 ? Control::Screen
                                                                                        : Control::None;
}

// The clamp lets Read ask for one step past either end: at 4x, Right stays at 4x.
void ReplayControls::ChooseSpeed(int index) { _speed = std::clamp(index, 0, 2); }

void ReplayControls::Tap(Control control) {
    switch (control) {
        case Control::Screen: TogglePause(); return;
        case Control::Speed: CycleSpeed(); return;
        case Control::Close: Close(); return;
        case Control::Bar:
        case Control::None: return;
    }
}

void ReplayControls::Read(const engine::Input& input) {
    using engine::Key;
    const float height = input.ScreenSize().y;
    auto fromTop = [height](engine::Vec2 position) { return engine::Vec2{position.x, height - position.y}; };
    for (Key key : {Key::Space, Key::P, Key::Enter, Key::PadA, Key::PadStart})
        if (input.WasKeyPressed(key)) TogglePause();
    if (input.WasKeyPressed(Key::Right) || input.WasKeyPressed(Key::PadRight)) ChooseSpeed(_speed + 1);
    if (input.WasKeyPressed(Key::Left) || input.WasKeyPressed(Key::PadLeft)) ChooseSpeed(_speed - 1);
    for (Key key : {Key::Escape, Key::Back, Key::PadB})
        if (input.WasKeyPressed(key)) Close();

    for (const engine::Touch& touch : input.Touches()) {
        const Control under = _layout.At(fromTop(touch.position));
        switch (touch.phase) {
            case engine::TouchPhase::Began: _downOn[touch.fingerId] = under; break;
            case engine::TouchPhase::Ended:
                // A finger whose start was never seen, or was cancelled, has no entry here and
                // taps nothing.
                if (auto down = _downOn.find(touch.fingerId); down != _downOn.end()) {
                    if (down->second == under) Tap(under);
                    _downOn.erase(down);
                }
                break;
            case engine::TouchPhase::Cancelled: _downOn.erase(touch.fingerId); break;
            case engine::TouchPhase::Moved:
            case engine::TouchPhase::Stationary: break;
        }
    }
    const auto pointer = input.MousePosition();
    _hovered = pointer ? _layout.At(fromTop(*pointer)) : Control::None;
}

}  // namespace app
