/*
 * Runs the built step from its first tick on: one update can build it, advance it and drop it if
 * that tick finishes it, and further updates without a reset build nothing.
 */
#include "game/attacks/sequence/impl/LazyAttackSequenceItem.h"

namespace attacks::sequence::impl {

LazyAttackSequenceItem::LazyAttackSequenceItem(Factory createAttack) : _createAttack(std::move(createAttack)) {}

void LazyAttackSequenceItem::Update() {
    if (!_currentAttack && !_isFinished) _currentAttack = _createAttack();
    if (_currentAttack) {
        _currentAttack->Update();
        _isFinished = _currentAttack->IsFinished();
    } else {
        // Already finished, or the factory had nothing to build.
        _isFinished = true;
    }
    if (_currentAttack && _currentAttack->IsFinished()) _currentAttack = nullptr;
}

}  // namespace attacks::sequence::impl
