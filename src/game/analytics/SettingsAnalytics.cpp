#include "game/analytics/SettingsAnalytics.h"

#include <string>

#include "game/analytics/Analytics.h"

namespace analytics {

namespace {

// The type's name in lower case; a number no type has is sent as that number.
std::string NameOf(control::InputType inputType) {
    switch (inputType) {
        case control::InputType::Buttons: return "buttons";
        case control::InputType::Joystick: return "joystick";
    }
    return std::to_string(static_cast<int>(inputType));
}

}  // namespace

void SettingsAnalytics::InputTypeChanged(control::InputType inputType) {
    if (Analytics* analytics = Analytics::Instance()) analytics->SetUserProperty(InputTypePropertyName, NameOf(inputType));
}

}  // namespace analytics
