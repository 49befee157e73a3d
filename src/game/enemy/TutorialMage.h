#pragma once

#include <memory>

#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "game/attacks/bullets/fromToBullet/PlainFromToBullet.h"
#include "game/attacks/sequence/ISequenceItem.h"
#include "game/enemy/basis/AttacksHolder.h"
#include "game/enemy/basis/PhasedEnemyBase.h"
#include "rx/EventStream.h"
#include "rx/Observable.h"
#include "rx/Unit.h"

namespace enemy {

// The tutorial's boss: one shot at the player's cell every two seconds, and each
// shot that lands on an empty cell is counted as dodged. It is not a level's boss:
// the tutorial scene puts it in the arena, and the tutorial holds its attacks through
// `canShoot`; the program ticks every physics step.
class TutorialMage : public engine::Cloneable<TutorialMage, basis::PhasedEnemyBase> {
public:
    engine::Ref<attacks::bullets::fromToBullet::PlainFromToBullet> simpleBullet;
    // The hold flag, whatever its name says: while true the program stands still
    // and its wait resumes where it stopped; while false the mage attacks.
    bool canShoot = false;

    std::shared_ptr<attacks::sequence::ISequenceItem> GetFirstAttack();
    // One shot at the player's cell; only a shot that ends its flight untouched counts.
    std::shared_ptr<attacks::sequence::ISequenceItem> GetSimpleAttack();
    // Each shot that ended its flight untouched.
    rx::Observable<rx::Unit> ObserveShotDodged() const { return _shotDodged->AsObservable(); }

protected:
    void AddAttacks(basis::AttacksHolder& attacksHolder) override;
    void FixedUpdate() override;

private:
    engine::Fresh<rx::EventStream<rx::Unit>> _shotDodged;
};

}  // namespace enemy
