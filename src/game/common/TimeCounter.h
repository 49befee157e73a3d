#pragma once

namespace common {

// A timer polled once per tick by its owner; it counts the game time of the
// ticks it is polled in and fires again and again, once per span.
class TimeCounter {
public:
    explicit TimeCounter(float seconds);

    // True on the poll after the counted time has reached the span; then counting starts over.
    bool IsTime();

private:
    float _seconds;
    // Counts up from 0: the time counted so far.
    float _secondsLeft = 0;
};

}  // namespace common
