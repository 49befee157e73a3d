#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "game/attacks/sequence/ISequenceItem.h"

namespace enemy::basis {

// Hands a boss the attack program of the phase its health has reached. A
// threshold is a fraction of the maximum hit points in (0, 1]; phases run from
// the highest threshold down, at most one switch per percentage delivered.
class AttacksHolder {
public:
    using Program = std::shared_ptr<attacks::sequence::ISequenceItem>;
    using Listener = std::function<void(Program)>;

    explicit AttacksHolder(Listener listener);

    // The first program registered starts at once; register the rest in descending order.
    void AddAttack(float healthPercent, Program attack);
    void UpdateCurrHealthPercent(float healthPercent);
    void UpdateHealthValues();
    // Goes straight on to the phase of this index (0 the first) and hands over its program;
    // false, leaving the phase as it is, when there is no such phase.
    bool StartPhase(int index);

    // The threshold of the phase now running; the listener may read it for the program it is given.
    float CurrHealthPercent() const { return _currHealthPercent; }

private:
    // -1 once the last phase has started.
    static constexpr float NoHealthPercent = -1;

    bool HasNextHealthPercent() const;

    std::map<float, Program> _attacksMap;
    std::vector<float> _healthPercents;
    float _currHealthPercent = 0;
    float _nextHealthPercent = 0;
    Listener _listener;
};

}  // namespace enemy::basis
