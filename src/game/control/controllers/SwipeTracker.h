#pragma once

#include <functional>
#include <vector>

#include "engine/Touch.h"
#include "engine/Vector.h"
#include "game/control/Direction.h"

namespace control::controllers {

// The one swipe all fingers share: a finger going down starts it again from
// where it touched, and the first finger to lift after that ends it.
class SwipeTracker {
public:
    // Follows a frame's touches, calling `ended` with the direction of each swipe that ends in them.
    void Track(const std::vector<engine::Touch>& touches, const std::function<void(Direction)>& ended);
    // Forgets a swipe under way: its finger's end counts for nothing.
    void Reset() { _isBegan = false; }
    // Of the last swipe, from where it began to where it ended (or began, while under way).
    Direction LastDirection() const;

private:
    engine::Vec3 _touchDown;
    engine::Vec3 _touchUp;
    bool _isBegan = false;
};

}  // namespace control::controllers
