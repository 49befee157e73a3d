#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "game/attacks/sequence/ISequenceItem.h"

namespace attacks::sequence {

// Runs its children one after another, once or lap after lap. A finished child
// is passed at the start of the next tick and the child after it is updated in
// that same tick.
class AttackSequence : public ISequenceItem {
public:
    using Items = std::vector<std::shared_ptr<ISequenceItem>>;

    AttackSequence(Items attacks, bool isRepeatable);
    // Repeats, and reports itself finished while `repeatUntil` holds.
    template <class Condition>
        requires std::is_invocable_r_v<bool, Condition&>
    AttackSequence(Items attacks, Condition repeatUntil)
        : _attacks(std::move(attacks)), _isRepeatable(true), _repeatUntil(std::move(repeatUntil)) {}

    void Update() override;
    bool IsFinished() override;
    // Only rewinds: in a one-shot sequence the children keep their finished state.
    void Reset() override;

private:
    int Count() const { return static_cast<int>(_attacks.size()); }

    Items _attacks;
    bool _isRepeatable;
    std::function<bool()> _repeatUntil;
    int _currId = 0;
};

}  // namespace attacks::sequence
