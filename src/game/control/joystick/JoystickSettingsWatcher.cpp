/*
 * Holds the two joystick settings as separate observable values, so a change to one does not
 * notify the subscribers of the other.
 */
#include "game/control/joystick/JoystickSettingsWatcher.h"

#include "engine/Ref.h"
#include "engine/RunLongInstance.h"
#include "engine/World.h"
#include "game/preferences/SettingsPrefs.h"

namespace control::joystick {

namespace {

engine::RunLongInstance<JoystickSettingsWatcher> instance;

}  // namespace

JoystickSettingsWatcher* JoystickSettingsWatcher::Instance() { return instance.Get(); }

void JoystickSettingsWatcher::OnCreate() {
    // A refused watcher leaves before reading the preferences, and its values are never filled
    // from them.
    if (!instance.Claim(*this)) return;
    _joystickWidthScaleFactor->SetAndForceNotify(preferences::SettingsPrefs::GetJoystickWidthScaleFactor());
    _neutralAreaValue->SetAndForceNotify(preferences::SettingsPrefs::GetNeutralArea());
}

void JoystickSettingsWatcher::SetJoystickWidthScaleFactor(float value) {
    // Written to the preferences before the announcement, so both already agree when subscribers
    // run.
    preferences::SettingsPrefs::SetJoystickWidthScaleFactor(value);
    _joystickWidthScaleFactor->SetAndForceNotify(value);
}

void JoystickSettingsWatcher::SetNeutralAreaValue(float value) {
    preferences::SettingsPrefs::SetNeutralArea(value);
    _neutralAreaValue->SetAndForceNotify(value);
}

}  // namespace control::joystick
