/*
 * Walks an index through the child items, updating at most one per tick; the index reaching the
 * count means the end of a run or a new lap.
 */
#include "game/attacks/sequence/AttackSequence.h"

namespace attacks::sequence {

AttackSequence::AttackSequence(Items attacks, bool isRepeatable)
    : _attacks(std::move(attacks)), _isRepeatable(isRepeatable) {}

void AttackSequence::Update() {
    // A repeating empty list would have nothing to wrap to.
    if (_attacks.empty()) return;
    if (_currId < Count() && _attacks[_currId]->IsFinished()) {
        // Reset on leaving, so the child is ready when the next lap reaches it.
        if (_isRepeatable) _attacks[_currId]->Reset();
        ++_currId;
    }
    if (_currId >= Count()) {
        if (!_isRepeatable) return;
        _currId = 0;
    }
    _attacks[_currId]->Update();
}

bool AttackSequence::IsFinished() {
    // An empty one-shot list is finished from the start, as 0 >= 0.
    if (!_isRepeatable) return _currId >= Count();
    return _repeatUntil ? _repeatUntil() : false;
}

void AttackSequence::Reset() { _currId = 0; }

}  // namespace attacks::sequence
