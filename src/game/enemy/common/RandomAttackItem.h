#pragma once

#include <functional>
#include <memory>

#include "game/attacks/sequence/ISequenceItem.h"

namespace enemy::common {

// One entry of a boss's table of attacks: how to build the attack, its weight,
// and how many times it may be picked before it must sit out a draw.
class RandomAttackItem {
public:
    using Factory = std::function<std::shared_ptr<attacks::sequence::ISequenceItem>()>;

    RandomAttackItem(Factory attackCallback, float probability, int maxRepeatCount);

    // Built now, by the entry's factory.
    std::shared_ptr<attacks::sequence::ISequenceItem> Attack() const { return _attackCallback(); }
    float Probability() const { return _probability; }
    int MaxRepeatCount() const { return _maxRepeatCount; }
    int Counter() const { return _counter; }

    bool CanRepeat() const { return _counter < _maxRepeatCount; }
    void IncrementCounter() { ++_counter; }
    void ResetCounter() { _counter = 0; }

private:
    Factory _attackCallback;
    float _probability;
    int _maxRepeatCount;
    int _counter = 0;  // picks since the entry last sat out
};

}  // namespace enemy::common
