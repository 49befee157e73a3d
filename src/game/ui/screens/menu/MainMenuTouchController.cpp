/*
 * Feeds the current touches to a swipe tracker each update and sends the figure walking on an
 * upward swipe.
 */
#include "game/ui/screens/menu/MainMenuTouchController.h"

#include "game/control/controllers/ControllerTouches.h"
#include "game/control/controllers/SwipeController.h"
#include "game/ui/screens/menu/FakePlayer.h"

namespace ui::screens::menu {

// Stops the build if the menu's swipe threshold drifts from the battle's.
static_assert(MainMenuTouchController::MinSwipeDistance == control::controllers::SwipeController::MinSwipeDistance);

void MainMenuTouchController::Update() {
    // Touches that went down on a button are the interface's.
    _swipe.Track(control::controllers::ControllerTouches::Current(), [this](control::Direction direction) {
        // Other directions start nothing. Repeated upward swipes are harmless, as GoForward
        // ignores them during a walk.
        if (direction == control::Direction::Up) StartGame();
    });
}

control::Direction MainMenuTouchController::GetDirection() const { return _swipe.LastDirection(); }

void MainMenuTouchController::StartGame() {
    if (auto* figure = fakePlayer.Get()) figure->GoForward();
}

}  // namespace ui::screens::menu
