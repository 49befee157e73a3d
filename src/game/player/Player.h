#pragma once

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "engine/LayerMask.h"
#include "engine/Ref.h"
#include "game/common/Health.h"
#include "game/common/IFighter.h"
#include "game/common/ILockable.h"
#include "game/common/IPlayerControl.h"
#include "rx/EventStream.h"
#include "rx/ObservableValue.h"
#include "rx/SubscriptionBag.h"

namespace player {

class ImmortalAnimator;
class PlayerMovement;
class PlayerShooter;

// The player's rules over its hit points, steps and shots: a locked player
// neither steps, shoots nor takes damage; a touch from a damage layer costs one
// hit point; each loss makes it immortal for a while, blinking; and it shoots
// while it stands still and is unlocked, again a short while after each step.
// Its scene object carries the PlayerMovement, PlayerShooter and ImmortalAnimator.
class Player : public engine::Cloneable<Player>,
               public common::IPlayerControl,
               public common::ILockable,
               public common::IFighter {
public:
    int immortalAfterDamageTimeInSec = 2;
    // The pause before shooting again after a step ends or the player is unlocked.
    float cantShootAfterMoveInSec = 0.2f;
    // Colliders on these physics layers (the boss's bullets) hurt the player.
    engine::LayerMask damageLayers;
    engine::Ref<common::Health> health;

    // Swapped while confused.
    void GoLeft() override;
    void GoRight() override;

    bool IsLocked() const override { return _isLocked->Value(); }
    // Every write is told, an unchanged one too: unlocking an unlocked player re-arms its shooting.
    void SetIsLocked(bool isLocked) override { _isLocked->SetAndForceNotify(isLocked); }
    bool IsOutOfTheFight() const override { return IsLocked() || (health && health->HealthCount() <= 0); }

    void Confuse(bool confuse) { *_isConfused = confuse; }
    // Immortal for sec seconds from now, whatever span was still running.
    void SetImmortalFor(int sec) { _immortalitySubject->OnNext(sec); }
    void SetImmortal(bool isImmortal);
    void DamageIfCan(engine::Collider& collider);

protected:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override { DamageIfCan(other); }
    // A bullet that stays on the player hurts again once the immortality is over.
    void OnTriggerStay(engine::Collider& other) override { DamageIfCan(other); }
    void OnDestroyed() override;

private:
    engine::Fresh<rx::ObservableValue<bool>> _isLocked;
    engine::Fresh<bool> _isConfused;
    engine::Ref<PlayerMovement> _playerMovement;
    engine::Ref<PlayerShooter> _playerShooter;
    engine::Ref<ImmortalAnimator> _immortalAnimator;
    engine::Fresh<rx::EventStream<int>> _immortalitySubject;
    engine::Fresh<rx::SubscriptionBag> _immortalityTimerDisposable;
    engine::Fresh<rx::SubscriptionBag> _immortalityDisposable;
    engine::Fresh<rx::SubscriptionBag> _healthDisposable;
    engine::Fresh<rx::SubscriptionBag> _shootingDisposable;
};

}  // namespace player
