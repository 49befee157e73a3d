/*
 * Keeps the two ends of the latest swipe and asks SwipeController's rule for its direction, so the
 * path between them does not matter.
 */
#include "game/control/controllers/SwipeTracker.h"

#include "game/control/controllers/SwipeController.h"

namespace control::controllers {

void SwipeTracker::Track(const std::vector<engine::Touch>& touches, const std::function<void(Direction)>& ended) {
    for (const engine::Touch& touch : touches) {
        if (touch.phase == engine::TouchPhase::Began) {
            _isBegan = true;
            // With both ends on the same point, a swipe under way has length 0 and reads as None.
            _touchDown = _touchUp = touch.position;
        }
        if (touch.phase == engine::TouchPhase::Ended && _isBegan) {
            _isBegan = false;
            _touchUp = touch.position;
            ended(LastDirection());
        }
    }
}

Direction SwipeTracker::LastDirection() const { return SwipeController::DirectionOf(_touchDown, _touchUp); }

}  // namespace control::controllers
