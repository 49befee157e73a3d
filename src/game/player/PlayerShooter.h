#pragma once

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/attacks/bullets/core/Bullet.h"
#include "game/common/ILockable.h"
#include "rx/EventStream.h"
#include "rx/Observable.h"
#include "rx/SubscriptionBag.h"
#include "rx/Unit.h"

namespace player {

// Fires the player's bullets from its point to the centre of the arena: one at
// once, then one every attackDelayInSec. The player decides when it shoots.
class PlayerShooter : public engine::Cloneable<PlayerShooter>, public common::ILockable {
public:
    // Bullet templates that fly from one point to another (IFromToBullet).
    engine::Ref<attacks::bullets::core::Bullet> bullet;
    // Only fired on request through Shoot(true), never by the shooting routine.
    engine::Ref<attacks::bullets::core::Bullet> fakeBullet;
    // The speed scale of each bullet: its own flight time is multiplied by it.
    float bulletFlyDurationInSec = 1;
    // Must be above 0: the routine waits at least one frame between shots.
    float attackDelayInSec = 0.15f;

    // One event per bullet fired.
    rx::Observable<rx::Unit> ObserveShoot() const { return _onShootSubject->AsObservable(); }

    // Starts shooting after delayInSec of game time, replacing a start that is still pending.
    void StartDelayed(float delayInSec);
    // Does nothing while the shooting routine already runs.
    void StartShoot();
    // Cancels a pending start too.
    void StopShoot();
    void Shoot(bool isFakeBullet);

    // A locked shooter keeps its beat but fires nothing.
    bool IsLocked() const override { return *_isLocked; }
    void SetIsLocked(bool isLocked) override { *_isLocked = isLocked; }

private:
    engine::Routine Attack(float delay);
    bool IsShooting() const;

    engine::Fresh<engine::RoutineHandle> _attackRoutine;
    // The pending delayed start; it dies with the component, so it cannot outlive the player.
    engine::Fresh<rx::SubscriptionBag> _delayDisposable;
    engine::Fresh<rx::EventStream<rx::Unit>> _onShootSubject;
    engine::Fresh<bool> _isLocked;
};

}  // namespace player
