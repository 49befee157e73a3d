#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/Input.h"
#include "engine/Vector.h"

namespace engine {
class HeadlessInput;
}

namespace app {

// Fingers on the screen over game time, in fractions of the screen from its
// bottom-left corner: `0@1.0-1.5:0.2,0.3` holds finger 0 from 1.0 s until 1.5 s at
// 20 % of the width and 30 % of the height; `1@2.0:0.8,0.5>0.3,0.5` swipes finger 1
// from the first point to the second, down at 2.0 s and up a frame later. With a
// time range and two points the finger slides evenly from one to the other. Without
// a range a finger is down for one frame. Entries are separated by commas or
// semicolons; an entry of a finger that is still down waits until it is up.
class TouchScript {
public:
    struct Entry {
        int fingerId;
        double from;
        std::optional<double> until;  // none: up in the frame after it went down
        engine::Vec2 start;
        std::optional<engine::Vec2> end;  // none: the finger rests at the start
    };

    // Throws CommandLineError naming the faulty part.
    static TouchScript Parse(std::string_view text);

    // Before the frame that ends at game time `t`: puts down, moves and lifts the
    // fingers whose time has come, on a screen of `screenSize` pixels.
    void Apply(double t, engine::Vec2 screenSize, engine::HeadlessInput& input);

    const std::vector<Entry>& Entries() const { return _entries; }
    // The fingers go down on this device: the touch screen unless told; for the mouse, its
    // button, the pointer following the finger.
    void FromDevice(engine::InputDevice device) { _device = device; }

private:
    struct Running {
        Entry entry;
        bool down = false;
        bool up = false;
    };
    std::vector<Entry> _entries;
    std::vector<Running> _state;
    engine::InputDevice _device = engine::InputDevice::Touch;
};

}  // namespace app
