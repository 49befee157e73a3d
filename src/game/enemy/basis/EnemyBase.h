#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "engine/LayerMask.h"
#include "engine/Ref.h"
#include "game/common/Health.h"
#include "game/common/ILockable.h"
#include "rx/Observable.h"
#include "rx/ValueStream.h"

namespace enemy::basis {

// Base of every boss: its hit points, the player's shots that hurt it, and the
// lock that freezes it while a screen covers the battle. Each boss ticks its own
// program and skips the tick while locked.
class EnemyBase : public engine::Component, public ::common::ILockable {
public:
    // Colliders on these physics layers (the player's bullets) hurt the boss.
    engine::LayerMask damageLayers;
    engine::Ref<::common::Health> health;

    bool IsLocked() const override { return *_isLocked; }
    void SetIsLocked(bool isLocked) override { *_isLocked = isLocked; }

    // The health threshold of each attack program as it starts, the running one
    // at once; nothing before the boss has started its first program. Tools that
    // watch a battle read the boss's phase here.
    rx::Observable<float> ObservePhase() const;

    // Practice: the battle starts in the phase of this index (0 the first), the boss's hit
    // points at its threshold. Set before the boss's first frame.
    void StartAtPhase(int phase) { _startPhase = phase; }
    int StartPhase() const { return _startPhase; }

protected:
    // Each boss reports the threshold of every program it starts.
    void NotifyPhase(float healthPercent) { _phase->OnNext(healthPercent); }

    // One hit point from a player's bullet; any other contact deals 0, which still
    // re-delivers the hit points and so gives the phase switch another look.
    void OnTriggerEnter(engine::Collider& other) override;

private:
    // Runtime only, so a clone starts unlocked.
    engine::Fresh<bool> _isLocked;
    int _startPhase = 0;
    engine::Fresh<rx::ValueStream<std::optional<float>>> _phase;
};

}  // namespace enemy::basis
