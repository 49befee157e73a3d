#include "game/analytics/SettingsAnalytics.h"

#include <string>

#include "game/analytics/Analytics.h"
#include "game/control/InputTypeWatcher.h"

namespace analytics {

namespace {

// The type's name in lower case; a number no type has is sent as that number.
std::string NameOf(data::InputType inputType) {
    switch (inputType) {
        case data::InputType::Buttons: return "buttons";
        case data::InputType::Joystick: return "joystick";
    }
    return std::to_string(static_cast<int>(inputType));
}

}  // namespace

void SettingsAnalytics::InputTypeChanged(data::InputType inputType) {
    if (Analytics* analytics = Analytics::Instance()) analytics->SetUserProperty(InputTypePropertyName, NameOf(inputType));
}

rx::Subscription SettingsAnalytics::WatchInputType() {
    return control::InputTypeWatcher::ObserveControllerTypeChosen().Subscribe(
        [](data::InputType inputType) { InputTypeChanged(inputType); });
}

}  // namespace analytics
