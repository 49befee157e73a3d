#pragma once

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "game/tutorial/LessonEvent.h"
#include "game/player/PlayerMovement.h"
#include "rx/SubscriptionBag.h"

namespace tutorial {

// Counts the player's steps one way while its panel is shown: a step the other
// way takes one back, and the goal is met each time the count rises to
// `stepsCount`. The count is kept while the panel is hidden.
class PlayerStepsCounter : public engine::Cloneable<PlayerStepsCounter> {
public:
    // Clockwise is a step to the left on screen from the bottom of the ring.
    bool isClockwise = true;
    int stepsCount = 3;
    LessonEvent onFinish;
    engine::Ref<player::PlayerMovement> playerMovement;

    int Counter() const { return _counter; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroyed() override { _compositeDisposable->Dispose(); }

private:
    void OnStep(player::PlayerMovement::MovementDirection direction);

    engine::Fresh<rx::SubscriptionBag> _compositeDisposable;
    int _counter = 0;
};

}  // namespace tutorial
