#pragma once

#include <map>
#include <optional>

#include "engine/Vector.h"

namespace engine {
class Input;
}

namespace app {

// What the viewer of a replay asks for, by keys, pad, mouse or touch, and where its controls lie.
// The strip along the bottom holds the speed button (a tap goes 1x, 2x, 4x and round again), the
// progress bar and the close button; a tap anywhere above the strip pauses or resumes. A tap counts
// when the finger or button goes up on the control it went down on. Keys: Space, P, Enter or the pad's
// A and Start pause; Left and Right (or the pad's) change the speed; Escape, the phone's back and
// the pad's B close.
class ReplayControls {
public:
    static constexpr int Speeds[] = {1, 2, 4};

    enum class Control { None, Screen, Speed, Bar, Close };

    // The controls' places in drawable pixels from the top left: a strip at least a finger's
    // height (48 points) tall, the speed and close buttons at its ends, the bar between them.
    struct Layout {
        struct Box {
            float left = 0, top = 0, width = 0, height = 0;
            bool Holds(engine::Vec2 point) const {
                return point.x >= left && point.x < left + width && point.y >= top && point.y < top + height;
            }
        };
        Box strip, speed, bar, close;
        float unit = 0;  // a third of the strip's height: the size the drawing is made of

        static Layout For(engine::Vec2 pixels, float pixelsPerPoint);
        Control At(engine::Vec2 point) const;
    };

    void SetLayout(const Layout& layout) { _layout = layout; }
    const Layout& GetLayout() const { return _layout; }

    // The frame's keys and touches (touch positions from the bottom left, as engine::Input has them).
    void Read(const engine::Input& input);

    void TogglePause() { _paused = !_paused; }
    void ChooseSpeed(int index);
    void CycleSpeed() { _speed = (_speed + 1) % 3; }
    void Close() { _closing = true; }

    bool Paused() const { return _paused; }
    int Speed() const { return Speeds[_speed]; }
    int SpeedIndex() const { return _speed; }
    bool Closing() const { return _closing; }
    // The control under the mouse pointer, lit as a button is.
    Control Hovered() const { return _hovered; }

private:
    void Tap(Control control);

    Layout _layout;
    bool _paused = false;
    int _speed = 0;  // into Speeds
    bool _closing = false;
    Control _hovered = Control::None;
    std::map<int, Control> _downOn;  // each finger's control where it went down
};

}  // namespace app
