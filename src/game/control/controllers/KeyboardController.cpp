/*
 * Asks the player for a step on every update in which a key is held; with keys of both sides down
 * both requests go out, left first.
 */
#include "game/control/controllers/KeyboardController.h"

#include "engine/Input.h"
#include "engine/Key.h"
#include "engine/World.h"

namespace control::controllers {

void KeyboardController::Update() {
    const engine::Input& input = engine::World::Current().GetInput();
    if (input.IsKeyHeld(engine::Key::A) || input.IsKeyHeld(engine::Key::Left)) controllablePlayer->GoLeft();
    if (input.IsKeyHeld(engine::Key::D) || input.IsKeyHeld(engine::Key::Right)) controllablePlayer->GoRight();
}

}  // namespace control::controllers
