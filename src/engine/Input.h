#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Key.h"
#include "engine/Touch.h"
#include "engine/Vector.h"

namespace engine {

// What the player last played with: the texts that tell them how to play follow it.
enum class InputDevice { Touch, Keyboard, Gamepad, Mouse };

// The keys and touches of the current frame, as the game reads them. A backend
// writes it once at the start of each frame.
class Input {
public:
    bool IsKeyHeld(Key key) const { return KeyState(key).held; }
    // The key went down during the frame (it may already be up again).
    bool WasKeyPressed(Key key) const { return KeyState(key).pressed; }
    // The key went up during the frame.
    bool WasKeyReleased(Key key) const { return KeyState(key).released; }

    const std::vector<Touch>& Touches() const { return _touches; }
    int TouchCount() const { return static_cast<int>(_touches.size()); }

    // Where the mouse pointer rests over the window, whether or not a button is down; none
    // without a mouse or while it is outside the window.
    std::optional<Vec2> MousePosition() const { return _mousePosition; }
    void SetMousePosition(std::optional<Vec2> position) { _mousePosition = position; }

    // How far the mouse wheel (or a touchpad's two fingers) turned during the frame, in
    // notches: y up and away from the player, x to the right.
    Vec2 MouseWheel() const { return _mouseWheel; }
    void SetMouseWheel(Vec2 notches) { _mouseWheel = notches; }

    // The device of the newest key press or touch (the mouse's button is a touch of its own device);
    // touch until anything is pressed.
    InputDevice LastDevice() const { return _lastDevice; }
    void SetLastDevice(InputDevice device) { _lastDevice = device; }

    Vec2 ScreenSize() const { return _screenSize; }
    void SetScreenSize(Vec2 pixels) { _screenSize = pixels; }

    // Backend side. BeginFrame forgets the presses and releases of the previous frame;
    // SetKey then records each change of a key in order.
    void BeginFrame();
    void SetKey(Key key, bool down);
    // Copied into the list kept from frame to frame.
    void SetTouches(const std::vector<Touch>& touches) { _touches.assign(touches.begin(), touches.end()); }

private:
    struct KeyFlags {
        bool held = false;
        bool pressed = false;
        bool released = false;
    };

    const KeyFlags& KeyState(Key key) const { return _keys[static_cast<std::size_t>(key)]; }

    std::array<KeyFlags, KeyCount> _keys{};
    std::vector<Touch> _touches;
    Vec2 _screenSize;
    std::optional<Vec2> _mousePosition;
    Vec2 _mouseWheel;
    InputDevice _lastDevice = InputDevice::Touch;
};

}  // namespace engine
