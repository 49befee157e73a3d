#pragma once

#include "game/attacks/sequence/ISequenceItem.h"
#include "game/common/TimeCounter.h"

namespace attacks::sequence::impl {

// Lets a span of game time pass, counted in whole ticks of its boss.
class Wait : public ISequenceItem {
public:
    Wait(float timeInSec, bool isRepeatable);

    void Update() override;
    bool IsFinished() override { return _isFinished; }
    // A one-shot wait stays finished.
    void Reset() override;

private:
    common::TimeCounter _timer;
    bool _isFinished = false;
    bool _isRepeatable;
};

}  // namespace attacks::sequence::impl
