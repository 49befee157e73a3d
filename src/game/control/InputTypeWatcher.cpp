/*
 * Holds the run's input type in an observable value, filled from the preferences at creation and
 * passed through storage on every later set.
 */
#include "game/control/InputTypeWatcher.h"

#include "engine/Ref.h"
#include "engine/RunLongInstance.h"
#include "engine/World.h"
#include "game/preferences/SettingsPrefs.h"

namespace control {

namespace {

engine::RunLongInstance<InputTypeWatcher> instance;

}  // namespace

InputTypeWatcher* InputTypeWatcher::Instance() { return instance.Get(); }

void InputTypeWatcher::OnCreate() {
    // A watcher refused here must not read or announce anything.
    if (!instance.Claim(*this)) return;
    _inputControllerType->SetAndForceNotify(preferences::SettingsPrefs::GetControllerType());
}

void InputTypeWatcher::SetCurrentControllerType(data::InputType type) {
    // Stored first, so a subscriber reading the preferences meets the new type.
    preferences::SettingsPrefs::SetControllerType(type);
    _inputControllerType->SetAndForceNotify(type);
    _chosen.OnNext(type);
}

}  // namespace control
