/*
 * Feeds the current touches to a swipe tracker each frame and, when it reports an upward swipe,
 * sends the referenced figure forward.
 */
#include "game/control/menu/MainMenuTouchController.h"

#include "game/control/controllers/ControllerTouches.h"
#include "game/control/controllers/SwipeController.h"
#include "game/control/menu/FakePlayer.h"

namespace control::menu {

// The menu's threshold and the battle's must change together, or the build stops here.
static_assert(MainMenuTouchController::MinSwipeDistance == controllers::SwipeController::MinSwipeDistance);

void MainMenuTouchController::Update() {
    // Touches that went down on a button are the interface's.
    _swipe.Track(controllers::ControllerTouches::Current(), [this](Direction direction) {
        if (direction == Direction::Up) StartGame();
    });
}

Direction MainMenuTouchController::GetDirection() const { return _swipe.LastDirection(); }

void MainMenuTouchController::StartGame() {
    if (auto* figure = fakePlayer.Get()) figure->GoForward();
}

}  // namespace control::menu
