#include "game/common/TimeCounter.h"

#include "engine/Clock.h"

namespace common {

TimeCounter::TimeCounter(float seconds) : _seconds(seconds) {}

bool TimeCounter::IsTime() {
    // Compared before this tick's time is added, so the poll that reaches the span is not yet the one that fires.
    if (_secondsLeft >= _seconds) {
        _secondsLeft = 0;
        return true;
    }
    _secondsLeft += engine::Time::DeltaTime();
    return false;
}

}  // namespace common
