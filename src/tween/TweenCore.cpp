/*
 * Turns elapsed time into rendered points, callbacks and completion. The runner calls Advance,
 * which adds the frame delta and hands over to Goto; a sequence calls Goto on its items directly.
 * Goto asks PositionAt for the loop and fraction, eases the fraction and renders it. User code run
 * on the way may kill or rewind the tween, so Goto rechecks the epoch before going on.
 */
#include "tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/RecyclingAllocator.h"

namespace tween::detail {

TweenCore::Callback TweenCore::Wrap(std::function<void()> fn) {
    using Function = std::function<void()>;
    return fn ? std::allocate_shared<const Function>(engine::RecyclingAllocator<Function>(), std::move(fn)) : nullptr;
}

void TweenCore::Fire(const Callback& callback) {
    // Held for the call: the callback may replace itself.
    if (Callback keep = callback) (*keep)();
}

void TweenCore::SetEase(Ease ease) {
    _ease = ease;
    // EaseAt prefers a curve, so an old one would hide the new ease.
    _curve.reset();
}

void TweenCore::SetLoops(int count, LoopType type) {
    _loops = count < 0 ? -1 : std::max(count, 1);
    _loopType = type;
}

void TweenCore::Play() {
    if (!IsNested()) _playing = true;
}

void TweenCore::Pause() {
    if (!IsNested()) _playing = false;
}

void TweenCore::Rewind() {
    if (IsNested()) return;
    // Tells a Goto or Drive still on the stack to stop before it writes over the reset state.
    ++_epoch;
    _playing = false;
    Reset();
}

void TweenCore::Restart() {
    if (IsNested()) return;
    Rewind();
    _playing = true;
}

void TweenCore::Kill() {
    if (IsNested()) return;
    ++_epoch;
    MarkKilled();
}

void TweenCore::Advance(double delta) {
    if (IsFinished() || !_playing || _completed) return;
    Goto(_time + delta);
    if (_completed && _autoKill) MarkKilled();
}

double TweenCore::EaseAt(double fraction) const {
    if (_curve) return _curve->Evaluate(static_cast<float>(fraction));
    if (_ease == Ease::Linear) return std::clamp(fraction, 0.0, 1.0);
    return tween::Evaluate(_ease, static_cast<float>(fraction));
}

double TweenCore::TotalDuration() const {
    if (_loops < 0) return std::numeric_limits<double>::infinity();
    return _delay + _loops * _duration;
}

// With a duration of 2 and three yoyo loops, 2.5 seconds give loop 1, run backward, at (2 - 0.5) /
// 2 = 0.75. At 6 seconds the loop would be 3, so it becomes the end of loop 2.
std::pair<std::int64_t, double> TweenCore::PositionAt(double active) const {
    if (_duration <= 0) return {0, 1.0};
    double loop = std::floor(active / _duration);
    double local = active - loop * _duration;
    if (local < Epsilon) {
        local = 0;
    } else if (_duration - local < Epsilon) {
        loop += 1;
        local = 0;
    }
    if (_loops >= 0 && loop >= _loops) {
        loop = _loops - 1;
        local = _duration;
    }
    const auto index = static_cast<std::int64_t>(loop);
    const bool backward = _loopType == LoopType::Yoyo && index % 2 == 1;
    return {index, (backward ? _duration - local : local) / _duration};
}

void TweenCore::Goto(double time) {
    const double total = TotalDuration();
    time = std::clamp(time, 0.0, total);
    if (time < Epsilon) time = 0;
    if (total - time < Epsilon) time = total;
    // A sequence keeps calling this on items already at their end; the equal time stops their
    // callbacks from running again.
    if ((_started && time == _time) || _killed || TargetGone()) return;
    const std::uint64_t epoch = Epoch();
    auto interrupted = [&] { return Epoch() != epoch || TargetGone(); };

    if (time < _delay) {
        // Only a yoyo sequence takes a started tween back into its delay.
        if (HasShown()) ShowStart();
        _time = time;
        return;
    }
    _time = time;
    if (!_started) {
        _started = true;
        Fire(_onStart);
        if (interrupted()) return;
        if (!_captured) {
            _captured = true;
            Capture();
        }
    }
    auto [loop, fraction] = PositionAt(time - _delay);
    Render(loop, EaseAt(fraction));
    if (interrupted()) return;
    Fire(_onUpdate);
    if (interrupted()) return;
    if (time < total) {
        _completed = false;
    } else if (!_completed) {
        // Set before the callback, so a restart from inside it can clear the flag and escape the
        // auto-kill in Advance.
        _completed = true;
        Fire(_onComplete);
    }
}

// Leaves _captured set: a second run starts from the values first read.
void TweenCore::Reset() {
    if (HasShown() && !TargetGone()) ShowStart();
    _time = 0;
    _started = false;
    _completed = false;
}

}  // namespace tween::detail
