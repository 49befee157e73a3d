/*
 * Turns one finger's position on the virtual joystick into steps of the player. Update picks the
 * holding finger from the frame's touches and hands it to the joystick, which reports the finger's
 * sideways offset back to Steer through the listener set in Start. The neutral zone is kept here
 * for the comparison and in the joystick for its picture, so SetShootArea changes both together.
 */
#include "game/control/controllers/SingleFingerController.h"

#include "game/control/controllers/ControllerTouches.h"
#include "game/control/joystick/JoystickSettingsWatcher.h"
#include "game/preferences/SettingsPrefs.h"

namespace control::controllers {

void SingleFingerController::Start() {
    SetShootArea(preferences::SettingsPrefs::GetNeutralArea());
    if (auto* settings = joystick::JoystickSettingsWatcher::Instance())
        settings->ObserveNeutralAreaValue().Subscribe([this](float value) { SetShootArea(value); }).AddTo(*_subscriptions);
    if (virtualJoystick) virtualJoystick->SetXPositionListener([this](float x) { Steer(x); });
}

void SingleFingerController::SetShootArea(float value) {
    shootArea = value;
    if (virtualJoystick) virtualJoystick->SetNeutralArea(value);
}

void SingleFingerController::Steer(float x) {
    if (!controllablePlayer) return;
    // At 0.3 an offset of 0.2 gives no step and -0.5 goes left; the edge itself belongs to the
    // neutral zone.
    if (x < -shootArea)
        controllablePlayer->GoLeft();
    else if (x > shootArea)
        controllablePlayer->GoRight();
}

void SingleFingerController::Update() {
    for (const engine::Touch& touch : ControllerTouches::Current()) {
        // Touches listed after the holding finger are not looked at, so a new finger there cannot
        // take the joystick.
        if (_currFingerId >= 0 && touch.fingerId == _currFingerId) {
            if (touch.phase == engine::TouchPhase::Ended) OnUnpressed();
            return;
        }
        if (touch.phase == engine::TouchPhase::Began) OnPressed(touch.position, touch.fingerId);
    }
}

void SingleFingerController::OnPressed(engine::Vec2 position, int fingerId) {
    _currFingerId = fingerId;
    if (virtualJoystick) virtualJoystick->Activate(position, fingerId);
}

void SingleFingerController::OnUnpressed() {
    if (virtualJoystick) virtualJoystick->Deactivate();
    _currFingerId = -1;
}

void SingleFingerController::OnDisable() {
    if (_currFingerId >= 0) OnUnpressed();
}

}  // namespace control::controllers
