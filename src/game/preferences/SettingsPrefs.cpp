/*
 * Passes three input settings straight to and from the engine's preference store, with no copy
 * held here and no range check in either direction.
 */
#include "game/preferences/SettingsPrefs.h"

#include "engine/Preferences.h"

namespace preferences {

float SettingsPrefs::GetNeutralArea() {
    return engine::Preferences::Instance().GetFloat(NeutralAreaKey, DefaultNeutralArea);
}

void SettingsPrefs::SetNeutralArea(float value) { engine::Preferences::Instance().SetFloat(NeutralAreaKey, value); }

float SettingsPrefs::GetJoystickWidthScaleFactor() {
    return engine::Preferences::Instance().GetFloat(JoystickWidthScaleFactorKey, DefaultJoystickWidthScaleFactor);
}

void SettingsPrefs::SetJoystickWidthScaleFactor(float scaleFactor) {
    engine::Preferences::Instance().SetFloat(JoystickWidthScaleFactorKey, scaleFactor);
}

data::InputType SettingsPrefs::GetControllerType() {
    // The type is stored as its plain integer, so renumbering InputType would change what an
    // already stored choice means. With nothing stored, the read gives Buttons.
    return static_cast<data::InputType>(
        engine::Preferences::Instance().GetInt(CurrentControllerKey, static_cast<int>(data::InputType::Buttons)));
}

void SettingsPrefs::SetControllerType(data::InputType type) {
    engine::Preferences::Instance().SetInt(CurrentControllerKey, static_cast<int>(type));
}

}  // namespace preferences
