#include "game/enemy/basis/PhasedEnemyBase.h"

namespace enemy::basis {

void PhasedEnemyBase::Start() {
    *_attacksHolder = std::make_unique<AttacksHolder>([this](AttacksHolder::Program attack) {
        *_currAttack = std::move(attack);
        NotifyPhase((*_attacksHolder)->CurrHealthPercent());
    });
    AddAttacks(**_attacksHolder);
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
