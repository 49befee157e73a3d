/*
 * Passes each frame's touches to the swipe tracker, which calls back when a swipe ends; a sideways
 * result moves the player one step, and Up, Down and None pass through NotifyPlayer without
 * effect.
 */
#include "game/control/controllers/SwipeController.h"

#include <cmath>

#include "game/control/controllers/ControllerTouches.h"

namespace control::controllers {

void SwipeController::Update() {
    _swipe.Track(ControllerTouches::Current(), [this](Direction direction) { NotifyPlayer(direction); });
}

Direction SwipeController::GetDirection() const { return _swipe.LastDirection(); }

Direction SwipeController::DirectionOf(engine::Vec3 down, engine::Vec3 up) {
    engine::Vec3 d = up - down;
    // From (0, 0) to (80, 60) the length is exactly 100, so it counts, and 80 > 60 makes it Right.
    if (d.Length() < MinSwipeDistance) return Direction::None;
    if (std::abs(d.x) > std::abs(d.y)) return d.x > 0 ? Direction::Right : Direction::Left;
    return d.y > 0 ? Direction::Up : Direction::Down;
}

void SwipeController::NotifyPlayer(Direction direction) {
    if (!controllablePlayer) return;
    if (direction == Direction::Right) controllablePlayer->GoRight();
    if (direction == Direction::Left) controllablePlayer->GoLeft();
}

}  // namespace control::controllers
