#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "engine/Routine.h"
#include "engine/Vector.h"
#include "game/common/ILockable.h"
#include "game/data/PositionData.h"
#include "rx/EventStream.h"
#include "rx/Observable.h"
#include "rx/ObservableValue.h"
#include "tween/Tween.h"

namespace player {

// Steps the player one cell at a time around the outer ring, along the arc. A
// step is refused while stepping, while recharging after the last step, while
// locked, and onto a cell held by a blocking bullet.
class PlayerMovement : public engine::Cloneable<PlayerMovement>, public common::ILockable {
public:
    enum class MovementDirection { Left = 0, Right = 1 };

    float stepDurationInSec = 0.1f;
    // The wait after a step before the next one is allowed.
    float moveRechargingTimeInSec = 0.12f;

    // The cell the player stands on; it is placed on its first frame.
    const data::PositionData& CurrPosition() const { return *_currPosition->Value(); }
    bool IsMoving() const { return _isMovingProperty->Value(); }

    // The tutorial holds the player in place through this lock.
    bool IsLocked() const override { return *_isLocked; }
    void SetIsLocked(bool isLocked) override { *_isLocked = isLocked; }

    // The current cell first (from the first frame on), then each cell reached.
    rx::Observable<data::PositionData> ObservePosition() const;
    // The current flag first, then each rise and fall.
    rx::Observable<bool> ObserveIsMoving() const { return _isMovingProperty->AsObservable(); }
    // One value per accepted step, when it is accepted.
    rx::Observable<MovementDirection> ObserveMovement() const { return _onMoveSubject->AsObservable(); }

    // Clockwise: from the bottom of the ring, where the player starts, that is to the left on screen.
    void GoLeft();
    void GoRight();
    bool CanGoLeft() const;
    bool CanGoRight() const;
    void Move(const data::PositionData& from, const data::PositionData& to);
    void StartRecharging();

protected:
    void Start() override;

private:
    bool CanStep() const;
    engine::Routine Recharge(float delayInSec);
    void PlaceAt(const data::PositionData& cell);

    engine::Fresh<tween::Tween> _step;
    engine::Fresh<bool> _isRecharging;
    engine::Fresh<rx::ObservableValue<bool>> _isMovingProperty;
    // None until the first frame.
    engine::Fresh<rx::ObservableValue<std::optional<data::PositionData>>> _currPosition;
    engine::Fresh<rx::EventStream<MovementDirection>> _onMoveSubject;
    engine::Fresh<bool> _isLocked;
};

}  // namespace player
