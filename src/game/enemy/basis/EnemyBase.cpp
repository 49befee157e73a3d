/*
 * Turns trigger contacts into calls on Health and exposes the stored phase threshold as a stream
 * of plain floats.
 */
#include "game/enemy/basis/EnemyBase.h"

#include "engine/Collider.h"
#include "engine/SceneObject.h"

namespace enemy::basis {

void EnemyBase::OnTriggerEnter(engine::Collider& other) {
    // A contact while locked never reaches Health, not even as 0 damage.
    if (IsLocked()) return;
    health->Damage(damageLayers.Contains(other.Object().layer) ? 1 : 0, false);
}

// Empty values are filtered out before Select dereferences them.
rx::Observable<float> EnemyBase::ObservePhase() const {
    return _phase->AsObservable()
        .Where([](const std::optional<float>& phase) { return phase.has_value(); })
        .Select([](const std::optional<float>& phase) { return *phase; });
}

}  // namespace enemy::basis
