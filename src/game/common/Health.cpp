/*
 * Keeps hit points in one value stream and derives damage, death and percentage from it. OnCreate
 * makes the stream from maxHealth, so it must run before any other use.
 */
#include "game/common/Health.h"

#include <vector>

namespace common {

void Health::OnCreate() { *_health = std::make_unique<rx::ValueStream<int>>(maxHealth); }

rx::Observable<int> Health::ObserveHealth() const { return (*_health)->AsObservable(); }

// Compares overlapping pairs of neighbouring values, so the first value alone reports nothing: 5,
// 5, 3 gives the pairs (5, 5) and (5, 3), and only 3 comes out.
rx::Observable<int> Health::ObserveDamage() const {
    return ObserveHealth()
        .Buffer(2, 1)
        .Where([](const std::vector<int>& pair) { return pair[1] < pair[0]; })
        .Select([](const std::vector<int>& pair) { return pair[1]; });
}

rx::Observable<int> Health::ObserveDeath() const {
    return ObserveHealth().Where([](int value) { return value <= 0; });
}

rx::Observable<float> Health::ObserveHealthPercent() const {
    return ObserveHealth().Select(
        [max = static_cast<float>(maxHealth)](int value) { return static_cast<float>(value) / max; });
}

int Health::HealthCount() const { return (*_health)->Value(); }

void Health::Damage(int value, bool isForced) {
    if (_isImmortal && !isForced) return;
    if (_blockDamage) return;
    (*_health)->OnNext(HealthCount() - value);
}

void Health::SetHealthCount(int value) {
    (*_health)->OnNext(value);
}

void Health::Heal(int value) {
    if (HealthCount() < maxHealth) (*_health)->OnNext(HealthCount() + value);
}

}  // namespace common
