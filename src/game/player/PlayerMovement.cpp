/*
 * Moves the player from cell to cell around the ring, one step at a time. An accepted step goes
 * through a tween, then a recharge, and CanStep refuses new ones until both are over. The current
 * cell, the moving flag and the step direction are published as separate streams, and the cell
 * keeps its old value until the step lands.
 */
#include "game/player/PlayerMovement.h"

#include "engine/Transform.h"
#include "engine/Vector.h"
#include "game/common/FieldLayer.h"
#include "game/common/FieldPositionHelper.h"
#include "game/common/Utils.h"
#include "tween/Ease.h"
#include "tween/ValueTweens.h"

namespace player {

using common::FieldLayer;
using common::FieldPositionHelper;

// The cell is empty until Start places the player; such values are filtered out, so the
// dereference is sound.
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
    // CanStep goes first because it checks that a cell is set, and CanGoLeft reads that cell.
    if (!CanStep() || !CanGoLeft()) return;
    Move(CurrPosition(), FieldPositionHelper::NextClockwise(CurrPosition()));
    // Told when the step is accepted, not when it lands.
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
    return !*_isRecharging && !IsMoving() && !_step->IsActive() && !IsLocked() && _currPosition->Value().has_value();
}

// The player turns about the centre, so it follows the ring rather than the chord.
void PlayerMovement::Move(const data::PositionData& from, const data::PositionData& to) {
    const auto turn = static_cast<float>(common::Utils::DirectedAngleBetween(from.angle, to.angle));
    // Fixed for the whole step, since t counts from its beginning: with a turn of 60 degrees, t =
    // 0.5 puts the player 30 degrees from `start`.
    const engine::Vec3 start = GetTransform().Position();
    *_step = tween::Float(0, 1, stepDurationInSec,
                          [this, start, turn](float t) {
                              const engine::Vec2 onRing = engine::Rotate(start.xy(), turn * t);
                              GetTransform().SetPosition({onRing.x, onRing.y, start.z});
                          })
                 .SetEase(tween::Ease::Linear)
                 .SetTarget(*this)
                 .OnStart([this] { _isMovingProperty->SetAndForceNotify(true); })
                 .OnComplete([this, to] {
                     // The cell changes only now, and the moving flag falls after it is published.
                     PlaceAt(to);
                     _currPosition->SetAndForceNotify(to);
                     // Recharging begins before the moving flag falls, so a subscriber that reacts
                     // to the flag by asking for another step is still refused.
                     StartRecharging();
                     _isMovingProperty->SetAndForceNotify(false);
                 });
}

void PlayerMovement::StartRecharging() {
    *_isRecharging = true;
    // The flag has to be set before this, as the routine's loop ends at once when it finds it
    // false.
    StartRoutine(Recharge(moveRechargingTimeInSec));
}

engine::Routine PlayerMovement::Recharge(float delayInSec) {
    // Runs a single pass: the flag is cleared after the wait, which ends the loop and lets steps
    // through again.
    while (*_isRecharging) {
        co_await engine::WaitSeconds{delayInSec};
        *_isRecharging = false;
    }
}

// Sets the cell's exact coordinates, so rounding from the rotation is not carried into the next
// step.
void PlayerMovement::PlaceAt(const data::PositionData& cell) {
    GetTransform().SetPosition(engine::Vec3(cell.position.x, cell.position.y, 0));
}

}  // namespace player
