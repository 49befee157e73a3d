#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "rx/Observable.h"
#include "rx/ValueStream.h"

namespace common {

// Hit points of the player or a boss, published as streams. There is no clamp:
// hit points may fall below 0 and rise above maxHealth.
class Health : public engine::Cloneable<Health> {
public:
    // Hit points at the start and the divisor of the percentage; must be above 0.
    int maxHealth = 1;

    // Every value, the current one first, equal values included.
    rx::Observable<int> ObserveHealth() const;
    // The hit points after each decrease.
    rx::Observable<int> ObserveDamage() const;
    // Every value at or below 0.
    rx::Observable<int> ObserveDeath() const;
    // Every value as a fraction of maxHealth, the current one first.
    rx::Observable<float> ObserveHealthPercent() const;

    int HealthCount() const;

    // Ignores damage that is not forced.
    bool IsImmortal() const { return _isImmortal; }
    void SetIsImmortal(bool isImmortal) { _isImmortal = isImmortal; }
    // Ignores all damage, forced or not.
    bool BlockDamage() const { return _blockDamage; }
    void SetBlockDamage(bool blockDamage) { _blockDamage = blockDamage; }

    // Always notifies, even when the hit points do not change.
    void Damage(int value, bool isForced);
    // Only below maxHealth; the result is not capped.
    void Heal(int value);
    // Sets the hit points outright, for a battle that starts part-way; a fall is damage as any other.
    void SetHealthCount(int value);

protected:
    void OnCreate() override;

private:
    engine::Fresh<std::unique_ptr<rx::ValueStream<int>>> _health;
    bool _isImmortal = false;
    bool _blockDamage = false;
};

}  // namespace common
