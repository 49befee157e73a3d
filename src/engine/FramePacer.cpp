#include "engine/FramePacer.h"

#include <algorithm>

namespace engine {

namespace {

// Frames between presents looked at before vsync is judged, and how much of each new one counts after.
constexpr int JudgedAfter = 30;
constexpr double Smoothing = 0.1;
// Presents closer together than this part of the display's period mean vsync does not wait.
constexpr double TooFast = 0.8;
// A vsync that waits, but not for the display (one counted in whole milliseconds gives 62.5 frames
// a second on a 60 Hz display), is found over this many presents, whose mean falls short of this
// part of the display's period.
constexpr int LongJudgement = 120;
constexpr double SlightlyFast = 0.99;

}  // namespace

void FramePacer::Restart() {
    _lastPresent = -1;
    _nextStart = -1;
}

double FramePacer::AfterPresent(double now, double displayRate, int targetFrameRate, bool vsyncClaimed) {
    if (_lastPresent >= 0) {
        const double interval = now - _lastPresent;
        ++_intervals;
        _judgedSum += interval;
        ++_judgedCount;
        _averageInterval = _intervals <= JudgedAfter ? _averageInterval + (interval - _averageInterval) / _intervals
                                                     : _averageInterval + (interval - _averageInterval) * Smoothing;
    }
    _lastPresent = now;

    const double rate = targetFrameRate > 0 ? targetFrameRate : displayRate;
    bool displayWaits = vsyncClaimed && displayRate > 0 && rate >= displayRate && !_vsyncFails;
    if (displayWaits && _intervals >= JudgedAfter && _averageInterval < TooFast / displayRate) {
        _vsyncFails = true;
        displayWaits = false;
    }
    if (_judgedCount >= LongJudgement) {
        if (displayWaits && _judgedSum / _judgedCount < SlightlyFast / displayRate) {
            _vsyncFails = true;
            displayWaits = false;
        }
        _judgedSum = 0;
        _judgedCount = 0;
    }
    if (displayWaits || rate <= 0) {
        _nextStart = -1;
        return 0;
    }
    const double period = 1.0 / rate;
    _nextStart = _nextStart < 0 ? now : _nextStart + period;
    if (_nextStart < now - period) _nextStart = now;  // far behind: a new rhythm from here
    return std::max(0.0, _nextStart - now);
}

}  // namespace engine
