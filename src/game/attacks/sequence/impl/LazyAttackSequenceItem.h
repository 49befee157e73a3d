#pragma once

#include <functional>
#include <memory>

#include "game/attacks/sequence/ISequenceItem.h"

namespace attacks::sequence::impl {

// Builds its step when the program reaches it, and again after each reset, so
// an attack aimed at the player is aimed when it starts, not when the program is built.
class LazyAttackSequenceItem : public ISequenceItem {
public:
    using Factory = std::function<std::shared_ptr<ISequenceItem>()>;

    explicit LazyAttackSequenceItem(Factory createAttack);

    void Update() override;
    bool IsFinished() override { return _isFinished; }
    // The built step is dropped when it finishes, so a reset only clears the flag.
    void Reset() override { _isFinished = false; }

private:
    Factory _createAttack;
    std::shared_ptr<ISequenceItem> _currentAttack;
    bool _isFinished = false;
};

}  // namespace attacks::sequence::impl
