#pragma once

#include <functional>

#include "game/attacks/sequence/ISequenceItem.h"

namespace attacks::sequence::impl {

// Waits for a condition, asked anew on every update.
class WaitUntil : public ISequenceItem {
public:
    explicit WaitUntil(std::function<bool()> callback);

    void Update() override { _isFinished = _isReady(); }
    bool IsFinished() override { return _isFinished; }
    // Nothing to do: the next update asks the condition again.
    void Reset() override {}

private:
    std::function<bool()> _isReady;
    bool _isFinished = false;
};

}  // namespace attacks::sequence::impl
