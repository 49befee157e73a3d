/*
 * Subscribes once, at creation, to the input type watcher, and each type delivered activates one
 * controller's object and deactivates the other's.
 */
#include "game/control/InputControllerManager.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "game/control/InputTypeWatcher.h"

namespace control {

void InputControllerManager::OnCreate() {
    InputTypeWatcher* watcher = InputTypeWatcher::Instance();
    if (!watcher) {
        // Without a watcher nothing is subscribed, so both controllers keep the active state they
        // had in the scene.
        engine::Log::Error("input controller manager: no input type watcher was made before the battle");
        return;
    }
    watcher->ObserveInputController()
        .Subscribe([this](data::InputType type) {
            // Any stored number but the joystick's plays with the buttons.
            bool isJoystick = type == data::InputType::Joystick;
            // Each reference is tested by itself, so a scene with one controller still has it
            // switched.
            if (tapInputController) tapInputController->Object().SetActive(isJoystick);
            if (buttonsInputController) buttonsInputController->Object().SetActive(!isJoystick);
        })
        .AddTo(*_subscriptions);
}

}  // namespace control
