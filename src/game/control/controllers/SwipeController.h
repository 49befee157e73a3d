#pragma once

#include "engine/Vector.h"
#include "game/control/Direction.h"
#include "game/control/InputControllerType.h"
#include "game/control/controllers/SwipeTracker.h"

namespace control::controllers {

// One step per sideways swipe. All fingers share the one swipe: a finger that
// goes down during another's swipe starts it again from where it touched.
class SwipeController : public engine::Cloneable<SwipeController, InputControllerType> {
public:
    // In screen pixels; a swipe of exactly this length counts.
    static constexpr float MinSwipeDistance = 100.0f;

    // From where the swipe began to where it ended; a tie of the two axes is vertical.
    Direction GetDirection() const;
    // The rule itself, for any swipe from `down` to `up` (screen pixels, y up).
    static Direction DirectionOf(engine::Vec3 down, engine::Vec3 up);
    void NotifyPlayer(Direction direction);

protected:
    void Update() override;
    void OnDisable() override { _swipe.Reset(); }

private:
    SwipeTracker _swipe;
};

}  // namespace control::controllers
