#include "game/player/PlayerMovement.h"

#include "engine/Clock.h"
#include "engine/Scheduler.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/Vector.h"
#include "game/common/FieldLayer.h"
#include "game/common/FieldPositionHelper.h"
#include "game/common/Utils.h"

namespace player {

using common::FieldLayer;
using common::FieldPositionHelper;

namespace {
constexpr float EndTolerance = 1e-5f;
}  // namespace

rx::Observable<data::PositionData> PlayerMovement::ObservePosition() const {
    return _currPosition->AsObservable()
        .Where([](const std::optional<data::PositionData>& cell) { return cell.has_value(); })
        .Select([](const std::optional<data::PositionData>& cell) { return *cell; });
}

void PlayerMovement::Start() {
    _currPosition->SetAndForceNotify(FieldPositionHelper::GetPlayerStartPosition());
    PlaceAt(CurrPosition());
}

void PlayerMovement::GoLeft() {
    if (!CanStep() || !CanGoLeft()) return;
    Move(CurrPosition(), FieldPositionHelper::NextClockwise(CurrPosition()));
    _onMoveSubject->OnNext(MovementDirection::Left);
}

void PlayerMovement::GoRight() {
    if (!CanStep() || !CanGoRight()) return;
    Move(CurrPosition(), FieldPositionHelper::NextCounterclockwise(CurrPosition()));
    _onMoveSubject->OnNext(MovementDirection::Right);
}

bool PlayerMovement::CanGoLeft() const {
    return !FieldPositionHelper::IsPositionTaken(FieldPositionHelper::NextClockwise(CurrPosition()).angle,
                                                 FieldLayer::Far);
}

bool PlayerMovement::CanGoRight() const {
    return !FieldPositionHelper::IsPositionTaken(FieldPositionHelper::NextCounterclockwise(CurrPosition()).angle,
                                                 FieldLayer::Far);
}

// A step accepted but not yet under way refuses a second one too, and so does
// not having been placed on a cell yet.
bool PlayerMovement::CanStep() const {
    const bool isStepAccepted = *_stepRoutine && GetWorld().GetScheduler().IsRunning(_stepRoutine->Id());
    return !*_isRecharging && !IsMoving() && !isStepAccepted && !IsLocked() && _currPosition->Value().has_value();
}

void PlayerMovement::Move(const data::PositionData& from, const data::PositionData& to) {
    const int turn = common::Utils::DirectedAngleBetween(from.angle, to.angle);
    *_stepRoutine = StartRoutine(Step(GetTransform().Position(), static_cast<float>(turn), to));
}

// Plays like a linear tween of t from 0 to 1 over stepDurationInSec: its first
// update comes in the frame after the start, then one per frame in game time.
// The player turns about the centre, so it follows the ring rather than the chord.
engine::Routine PlayerMovement::Step(engine::Vec3 start, float turn, data::PositionData target) {
    co_await engine::NextFrame{};
    _isMovingProperty->SetAndForceNotify(true);
    float elapsed = 0;
    for (;;) {
        elapsed += engine::Time::DeltaTime();
        // A step that ends within a hair of a frame ends in it, as the engine's waits do.
        const float t = elapsed + EndTolerance >= stepDurationInSec ? 1.0f : elapsed / stepDurationInSec;
        const engine::Vec2 onRing = engine::Rotate(start.xy(), turn * t);
        GetTransform().SetPosition({onRing.x, onRing.y, start.z});
        if (t >= 1) break;
        co_await engine::NextFrame{};
    }

    // The cell changes only now, and the moving flag falls after it is published.
    PlaceAt(target);
    _currPosition->SetAndForceNotify(target);
    StartRecharging();
    _isMovingProperty->SetAndForceNotify(false);
}

void PlayerMovement::StartRecharging() {
    *_isRecharging = true;
    StartRoutine(Recharge(moveRechargingTimeInSec));
}

engine::Routine PlayerMovement::Recharge(float delayInSec) {
    while (*_isRecharging) {
        co_await engine::WaitSeconds{delayInSec};
        *_isRecharging = false;
    }
}

void PlayerMovement::PlaceAt(const data::PositionData& cell) {
    GetTransform().SetPosition(engine::Vec3(cell.position.x, cell.position.y, 0));
}

}  // namespace player
