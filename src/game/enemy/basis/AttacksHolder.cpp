#include "game/enemy/basis/AttacksHolder.h"

#include <algorithm>

namespace enemy::basis {

AttacksHolder::AttacksHolder(Listener listener) : _listener(std::move(listener)) {}

void AttacksHolder::AddAttack(float healthPercent, Program attack) {
    if (_attacksMap.empty()) {
        _currHealthPercent = healthPercent;
        _listener(attack);
    }
    if (_attacksMap.size() == 1) _nextHealthPercent = healthPercent;
    _attacksMap[healthPercent] = std::move(attack);
    _healthPercents.push_back(healthPercent);
    std::sort(_healthPercents.begin(), _healthPercents.end());
}

void AttacksHolder::UpdateCurrHealthPercent(float healthPercent) {
    if (!HasNextHealthPercent()) return;
    if (healthPercent > _nextHealthPercent) return;
    UpdateHealthValues();
    _listener(_attacksMap.at(_currHealthPercent));
}

void AttacksHolder::UpdateHealthValues() {
    _currHealthPercent = _nextHealthPercent;
    // The lowest threshold below the running one: with at most three thresholds that is the next one down.
    auto below = std::find_if(_healthPercents.begin(), _healthPercents.end(),
                              [this](float percent) { return percent < _currHealthPercent; });
    _nextHealthPercent = below != _healthPercents.end() ? *below : NoHealthPercent;
}

bool AttacksHolder::StartPhase(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= _attacksMap.size()) return false;
    for (int i = 0; i < index; ++i) UpdateHealthValues();
    _listener(_attacksMap.at(_currHealthPercent));
    return true;
}

// A single program never switches: its holder has no next threshold yet.
bool AttacksHolder::HasNextHealthPercent() const {
    return _attacksMap.size() >= 2 && _nextHealthPercent != NoHealthPercent;
}

}  // namespace enemy::basis
