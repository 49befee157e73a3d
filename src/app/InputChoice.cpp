/*
 * Maps the --input text, matched exactly, to a controller type; an absent option gives an empty
 * choice, for which Store leaves the saved preference alone.
 */
#include "app/InputChoice.h"

#include "app/CommandLineError.h"
#include "game/preferences/SettingsPrefs.h"

namespace app {

InputChoice InputChoice::Parse(const std::optional<std::string>& text) {
    if (!text) return {};
    if (*text == "buttons") return {data::InputType::Buttons};
    if (*text == "joystick") return {data::InputType::Joystick};
    throw CommandLineError("--input needs buttons or joystick");
}

void InputChoice::Store() const {
    if (type) preferences::SettingsPrefs::SetControllerType(*type);
}

}  // namespace app
