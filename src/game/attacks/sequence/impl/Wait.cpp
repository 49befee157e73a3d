#include "game/attacks/sequence/impl/Wait.h"

#include "engine/Log.h"

namespace attacks::sequence::impl {

Wait::Wait(float timeInSec, bool isRepeatable) : _timer(timeInSec), _isRepeatable(isRepeatable) {}

void Wait::Update() {
    // Only a warning: the counter restarted when it fired, so the span is counted once more.
    if (!_isRepeatable && _isFinished) engine::Log::Warning("Timer finished and isn't repeatable but still using");
    _isFinished = _timer.IsTime();
}

void Wait::Reset() {
    if (_isRepeatable) _isFinished = false;
}

}  // namespace attacks::sequence::impl
