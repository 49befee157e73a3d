#pragma once

#include "game/data/InputType.h"

namespace preferences {

// The input settings the player chose: controller type and the joystick's shape.
// Every read falls back to the default when nothing usable is stored.
class SettingsPrefs {
public:
    static constexpr float DefaultNeutralArea = 0.3f;
    static constexpr float DefaultJoystickWidthScaleFactor = 1.0f;
    static constexpr const char* NeutralAreaKey = "shootArea";
    static constexpr const char* JoystickWidthScaleFactorKey = "joystickWidthScaleFactorKey";
    static constexpr const char* CurrentControllerKey = "currentControllerId";

    // Half-width of the joystick's dead zone, as a fraction of half its width.
    static float GetNeutralArea();
    static void SetNeutralArea(float value);

    // The joystick's width as a factor of its authored width.
    static float GetJoystickWidthScaleFactor();
    static void SetJoystickWidthScaleFactor(float scaleFactor);

    // The stored integer as it is: a value other than 0 and 1 is the reader's to treat.
    static data::InputType GetControllerType();
    static void SetControllerType(data::InputType type);

    SettingsPrefs() = delete;
};

}  // namespace preferences
