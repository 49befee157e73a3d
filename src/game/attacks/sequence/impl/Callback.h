#pragma once

#include <functional>
#include <memory>

#include "game/attacks/sequence/ISequenceItem.h"

namespace attacks::sequence::impl {

// Runs an action; takes one tick. Updated again without a reset, it runs the action again.
class Callback : public ISequenceItem {
public:
    explicit Callback(std::function<void()> callback);
    static std::shared_ptr<Callback> From(std::function<void()> callback);

    void Update() override;
    bool IsFinished() override { return _isFinished; }
    void Reset() override { _isFinished = false; }

private:
    std::function<void()> _callback;
    bool _isFinished = false;
};

}  // namespace attacks::sequence::impl
