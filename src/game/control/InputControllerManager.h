#pragma once

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "game/control/InputControllerType.h"
#include "rx/SubscriptionBag.h"

namespace control {

// Keeps the controller of the chosen input type switched on in a battle scene
// and the other one off, from its creation on and at once on every change.
// Needs the input type watcher to exist first.
class InputControllerManager : public engine::Cloneable<InputControllerManager> {
public:
    // Serves the joystick type: the single-finger controller with its joystick.
    engine::Ref<InputControllerType> tapInputController;
    // Serves the buttons type.
    engine::Ref<InputControllerType> buttonsInputController;

protected:
    void OnCreate() override;
    void OnDestroyed() override { _subscriptions->Clear(); }

private:
    engine::Fresh<rx::SubscriptionBag> _subscriptions;
};

}  // namespace control
