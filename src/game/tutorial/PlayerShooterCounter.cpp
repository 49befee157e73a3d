/*
 * Two subscriptions work together: the position handler keeps `isOnPosition` current, and the shot
 * handler reads it to decide whether a shot counts. Both sit in one bag, which is emptied on
 * disabling.
 */
#include "game/tutorial/PlayerShooterCounter.h"

#include "engine/World.h"
#include "game/common/FieldPositionHelper.h"

namespace tutorial {

void PlayerShooterCounter::OnEnable() {
    if (auto* shooter = playerShooter.Get())
        shooter->ObserveShoot().Subscribe([this](rx::Unit) {
            if (isOnPosition) _counter->SetAndForceNotify(Counter() + 1);
        }).AddTo(*_compositeDisposable);
    // The target must be set before the position subscription below, whose handler compares each
    // cell with it.
    targetPosition = common::FieldPositionHelper::FindPlayerPos(TargetOffset);
    if (auto* marker = targetTemplate.Get())
        instance = GetWorld().Clone(*marker, {targetPosition.position.x, targetPosition.position.y, 0}, 0);
    if (auto* movement = playerMovement.Get())
        movement->ObservePosition().Subscribe([this](const data::PositionData& cell) {
            isOnPosition = cell == targetPosition;
        }).AddTo(*_compositeDisposable);
}

void PlayerShooterCounter::OnDisable() {
    if (auto* marker = instance.Get()) GetWorld().Destroy(*marker);
    instance = nullptr;
    _compositeDisposable->Clear();
}

}  // namespace tutorial
