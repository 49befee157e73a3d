#pragma once

#include "game/data/InputType.h"
#include "rx/Subscription.h"

namespace analytics {

// The player's settings as user properties of the analytics service.
class SettingsAnalytics {
public:
    static constexpr const char* InputTypePropertyName = "input_type";

    // Sets "input_type" to "buttons" or "joystick", on every call.
    static void InputTypeChanged(data::InputType inputType);
    // Sends InputTypeChanged for each type the player chooses, until the subscription ends.
    static rx::Subscription WatchInputType();

    SettingsAnalytics() = delete;
};

}  // namespace analytics
