#pragma once

#include "engine/Component.h"
#include "game/control/InputControllerType.h"

namespace control::controllers {

// Steps while a key is held, and for a tap too short to be seen held: A or the
// left arrow to the left, D or the right arrow to the right. Both are asked for in a frame when both are held; the
// player takes the first it can.
class KeyboardController : public engine::Cloneable<KeyboardController, InputControllerType> {
protected:
    void Update() override;
};

}  // namespace control::controllers
