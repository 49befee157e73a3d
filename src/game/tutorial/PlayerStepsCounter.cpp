/*
 * Turns each observed step into one up or down on a counter.
 */
#include "game/tutorial/PlayerStepsCounter.h"

namespace tutorial {

using Direction = player::PlayerMovement::MovementDirection;

void PlayerStepsCounter::OnEnable() {
    if (auto* movement = playerMovement.Get())
        movement->ObserveMovement().Subscribe([this](Direction direction) { OnStep(direction); })
            .AddTo(*_compositeDisposable);
}

void PlayerStepsCounter::OnDisable() { _compositeDisposable->Clear(); }

void PlayerStepsCounter::OnStep(Direction direction) {
    // With `isClockwise` false the test flips: Left gives true == false, a step back.
    bool towardsGoal = (direction == Direction::Left) == isClockwise;
    if (!towardsGoal) {
        // Wrong steps at zero leave no debt.
        if (_counter > 0) --_counter;
        return;
    }
    ++_counter;
    // Equality keeps steps beyond the goal silent.
    if (_counter == stepsCount) onFinish.Invoke();
}

}  // namespace tutorial
