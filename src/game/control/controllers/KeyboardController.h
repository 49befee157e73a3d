#pragma once

#include "engine/Component.h"
#include "game/control/InputControllerType.h"
#include "game/control/KeyBindings.h"

namespace control::controllers {

// Steps while a key is held, and for a tap too short to be seen held: the
// player's keys to step left (A or the left arrow unless rebound) to the left,
// those to step right (D or the right arrow) to the right. Both are asked for in a
// frame when both are held; the player takes the first it can. The keys are read
// as the battle starts.
class KeyboardController : public engine::Cloneable<KeyboardController, InputControllerType> {
protected:
    void Start() override;
    void Update() override;

private:
    bool Asks(KeyAction action) const;

    KeyBindings _bindings = KeyBindings::Defaults();
};

}  // namespace control::controllers
