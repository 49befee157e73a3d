#include "game/control/controllers/SwipeController.h"

#include <cmath>

#include "game/control/controllers/ControllerTouches.h"

namespace control::controllers {

void SwipeController::Update() {
    for (const engine::Touch& touch : ControllerTouches::Current()) {
        if (touch.phase == engine::TouchPhase::Began) {
            _isBegan = true;
            _touchDown = _touchUp = touch.position;
        }
        if (touch.phase == engine::TouchPhase::Ended && _isBegan) {
            _isBegan = false;
            _touchUp = touch.position;
            NotifyPlayer(GetDirection());
        }
    }
}

Direction SwipeController::GetDirection() const { return DirectionOf(_touchDown, _touchUp); }

Direction SwipeController::DirectionOf(engine::Vec3 down, engine::Vec3 up) {
    engine::Vec3 d = up - down;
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
