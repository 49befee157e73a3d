#include "game/control/controllers/KeyboardController.h"

#include "engine/Input.h"
#include "engine/Key.h"
#include "engine/World.h"

namespace control::controllers {

namespace {

// Held now, or pressed since the last frame: a tap quicker than a frame is up again already.
bool Asks(const engine::Input& input, engine::Key key) { return input.IsKeyHeld(key) || input.WasKeyPressed(key); }

}  // namespace

void KeyboardController::Update() {
    const engine::Input& input = engine::World::Current().GetInput();
    if (Asks(input, engine::Key::A) || Asks(input, engine::Key::Left)) controllablePlayer->GoLeft();
    if (Asks(input, engine::Key::D) || Asks(input, engine::Key::Right)) controllablePlayer->GoRight();
}

}  // namespace control::controllers
