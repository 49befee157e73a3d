#pragma once

namespace data {

// How the player steers on a touch screen; stored as its number.
enum class InputType {
    Buttons = 0,   // two on-screen buttons, one per half of the screen
    Joystick = 1,  // a virtual joystick under one finger
};

}  // namespace data
