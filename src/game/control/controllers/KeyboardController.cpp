#include "game/control/controllers/KeyboardController.h"

#include "engine/Input.h"
#include "engine/Key.h"
#include "engine/World.h"

namespace control::controllers {

namespace {

// Held now, or pressed since the last frame: a tap quicker than a frame is up again already.
bool AsksKey(const engine::Input& input, engine::Key key) { return input.IsKeyHeld(key) || input.WasKeyPressed(key); }

}  // namespace

void KeyboardController::Start() { _bindings = KeyBindings::Load(); }

bool KeyboardController::Asks(KeyAction action) const {
    const engine::Input& input = engine::World::Current().GetInput();
    for (engine::Key key : _bindings.KeysOf(action))
        if (AsksKey(input, key)) return true;
    return false;
}

void KeyboardController::Update() {
    if (Asks(KeyAction::StepLeft)) controllablePlayer->GoLeft();
    if (Asks(KeyAction::StepRight)) controllablePlayer->GoRight();
}

}  // namespace control::controllers
