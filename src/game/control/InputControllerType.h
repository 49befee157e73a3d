#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/player/Player.h"

namespace control {

// Base of every input controller: the player its requests go to.
class InputControllerType : public engine::Component {
public:
    // The scene's player, set in the scene.
    engine::Ref<player::Player> controllablePlayer;
};

}  // namespace control
