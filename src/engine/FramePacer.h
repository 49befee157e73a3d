#pragma once

namespace engine {

// How long the real-time loop waits after presenting a frame so that frames
// come at the target rate (or the display's, without a target). Where vsync is
// claimed and the target is the display's rate, the display's wait is trusted,
// until frames are seen to come faster than the display could show them
// (virtual displays and some drivers claim vsync without waiting, or wait for
// a rounded period); from then
// on the pacer holds the rate itself. Its own waits keep to a steady rhythm, so
// the rate holds on average however the waits round; a frame far too late
// starts the rhythm anew instead of hurrying the ones after it.
class FramePacer {
public:
    // `now` is seconds on a steady clock right after the present; returns the seconds to wait.
    double AfterPresent(double now, double displayRate, int targetFrameRate, bool vsyncClaimed);
    // The game was held: the next frame starts a new rhythm.
    void Restart();
    // False once vsync was seen not to wait.
    bool TrustsVsync() const { return !_vsyncFails; }

private:
    double _lastPresent = -1;
    double _averageInterval = 0;
    int _intervals = 0;
    double _judgedSum = 0;  // of the intervals since the last long judgement
    int _judgedCount = 0;
    bool _vsyncFails = false;
    double _nextStart = -1;
};

}  // namespace engine
