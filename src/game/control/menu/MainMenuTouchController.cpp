#include "game/control/menu/MainMenuTouchController.h"

#include "game/control/controllers/ControllerTouches.h"
#include "game/control/controllers/SwipeController.h"
#include "game/control/menu/FakePlayer.h"

namespace control::menu {

static_assert(MainMenuTouchController::MinSwipeDistance == controllers::SwipeController::MinSwipeDistance);

void MainMenuTouchController::Update() {
    // Touches that went down on a button are the interface's.
    for (const engine::Touch& touch : controllers::ControllerTouches::Current()) {
        if (touch.phase == engine::TouchPhase::Began) {
            _isBegan = true;
            _touchDown = _touchUp = touch.position;
        }
        if (touch.phase == engine::TouchPhase::Ended && _isBegan) {
            _isBegan = false;
            _touchUp = touch.position;
            if (GetDirection() == Direction::Up) StartGame();
        }
    }
}

Direction MainMenuTouchController::GetDirection() const {
    return controllers::SwipeController::DirectionOf(_touchDown, _touchUp);
}

void MainMenuTouchController::StartGame() {
    if (auto* figure = fakePlayer.Get()) figure->GoForward();
}

}  // namespace control::menu
