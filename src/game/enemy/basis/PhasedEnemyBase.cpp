/*
 * Runs a boss's fight as a row of attack programs picked by health. Start builds the holder, whose
 * callback stores each new program in _currAttack and announces its phase; from then on every
 * health change goes to the holder, which may switch programs, and the tick methods update
 * whichever one is stored. OnDestroyed cuts the health subscription, whose callback uses this
 * object.
 */
#include "game/enemy/basis/PhasedEnemyBase.h"

#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace enemy::basis {

void PhasedEnemyBase::Start() {
    // A practice battle tells only the phase it starts in.
    const bool skipsPhases = StartPhase() > 0;
    // Set before AddAttacks, because registering the first program already runs the callback
    // above.
    _quiet = skipsPhases;
    *_attacksHolder = std::make_unique<AttacksHolder>([this](AttacksHolder::Program attack) {
        *_currAttack = std::move(attack);
        if (!_quiet) NotifyPhase((*_attacksHolder)->CurrHealthPercent());
    });
    AddAttacks(**_attacksHolder);
    if (skipsPhases) {
        _quiet = false;
        // On success the callback has announced the practised phase. On failure the first phase is
        // still running unannounced, so it is announced here.
        if (!(*_attacksHolder)->StartPhase(StartPhase())) {
            engine::Log::Warning("practice: " + Object().name + " has no phase " + std::to_string(StartPhase()) +
                                 "; the battle starts in its first");
            NotifyPhase((*_attacksHolder)->CurrHealthPercent());
        } else {
            // Rounded down so the health never lands above the phase's share: 0.5 of 75 gives 37,
            // not 38.
            health->SetHealthCount(
                static_cast<int>(std::floor((*_attacksHolder)->CurrHealthPercent() * static_cast<float>(health->maxHealth))));
        }
    }
    // Subscribed last, so the health set for practice is in place before the holder starts to
    // follow it.
    health->ObserveHealthPercent()
        .Subscribe([this](float percent) { (*_attacksHolder)->UpdateCurrHealthPercent(percent); })
        .AddTo(*_healthDisposable);
}

void PhasedEnemyBase::TickCurrAttack() {
    if (!IsLocked()) TickCurrAttackUnlocked();
}

void PhasedEnemyBase::TickCurrAttackUnlocked() {
    if (*_currAttack) (*_currAttack)->Update();
}

void PhasedEnemyBase::OnDestroyed() { _healthDisposable->Dispose(); }

}  // namespace enemy::basis
