#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/Input.h"
#include "engine/InputBackend.h"
#include "engine/Key.h"
#include "engine/Vector.h"

namespace engine {

// Input driven by calls instead of devices, for tests and the simulation tool.
// Calls between two polls make up one frame; Poll turns them into that frame's
// key edges and touch phases.
class HeadlessInput : public InputBackend {
public:
    // A key of the keyboard, or of a pad that plays as keys do.
    void PressKey(Key key, InputDevice device = InputDevice::Keyboard);
    void ReleaseKey(Key key);

    // A finger id stays taken until the frame that reports its end has been polled.
    void TouchDown(int fingerId, Vec2 position, InputDevice device = InputDevice::Touch);
    void TouchMove(int fingerId, Vec2 position);
    void TouchUp(int fingerId);
    void TouchCancel(int fingerId);

    // The resting mouse pointer, for hover; none takes it out of the window.
    void MoveMouse(std::optional<Vec2> position) { _mousePosition = position; }
    // Turns of the wheel, in notches, added up until the next poll.
    void TurnWheel(Vec2 notches) { _wheel += notches; }

    void Poll(Input& input) override;

private:
    enum class Ending { None, Lifted, Cancelled };

    struct Finger {
        int id = 0;
        Vec2 position;
        Vec2 reportedPosition;  // where the last polled frame saw it
        bool reported = false;  // its Began frame has been polled
        Ending ending = Ending::None;
    };

    Finger* FindFinger(int fingerId);
    Finger* FindLiveFinger(int fingerId, const char* action);

    std::vector<std::pair<Key, bool>> _keyChanges;
    std::vector<Finger> _fingers;  // in the order they went down
    std::vector<Touch> _polled;    // the last poll's touches, kept for its room
    std::optional<Vec2> _mousePosition;
    Vec2 _wheel;
    std::optional<InputDevice> _lastDevice;  // of the newest press or touch since the last poll
};

}  // namespace engine
