#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/Ref.h"
#include "engine/Referable.h"
#include "tween/Curve.h"
#include "tween/Ease.h"
#include "tween/LoopType.h"

namespace tween::detail {

class SequenceCore;

// The timeline every tween and sequence shares: a delay, loops of one duration,
// an ease, callbacks and the play state. Subclasses say what a point of the
// timeline looks like (Render). A core is owned by the tween runner while it runs
// on its own, or by the sequence it was added to; handles only watch it.
class TweenCore {
public:
    using Callback = std::shared_ptr<const std::function<void()>>;

    // Times closer than this count as equal, so float frame deltas land on ends exactly.
    static constexpr double Epsilon = 1e-5;

    explicit TweenCore(double duration) : _duration(duration > 0 ? duration : 0) {}
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    void SetEase(Ease ease);
    void SetEase(const Curve& curve) { _curve = curve; }
    void SetDelay(float seconds) { _delay = seconds > 0 ? seconds : 0; }
    void SetLoops(int count, LoopType type);
    void SetAutoKill(bool autoKill) { _autoKill = autoKill; }
    void SetTarget(const engine::Referable& target) { _target = engine::Ref<const engine::Referable>(target); }
    void SetIgnoreTimeScale(bool ignore) { _ignoresTimeScale = ignore; }
    bool IgnoresTimeScale() const { return _ignoresTimeScale; }
    void OnStart(std::function<void()> fn) { _onStart = Wrap(std::move(fn)); }
    void OnUpdate(std::function<void()> fn) { _onUpdate = Wrap(std::move(fn)); }
    void OnComplete(std::function<void()> fn) { _onComplete = Wrap(std::move(fn)); }

    // Neither killed nor dropped with its target.
    bool IsLive() const { return !_killed && !TargetGone(); }
    bool IsPlaying() const { return IsLive() && _playing && !_completed; }
    bool IsNested() const { return _parent != nullptr; }

    // Controls of a tween that runs on its own; a sequence drives its tweens itself.
    void Play();
    void Pause();
    void Rewind();
    void Restart();
    void Kill();

    // One frame of the runner.
    void Advance(double delta);
    // The runner lets go of it: killed, gone with its target or taken into a sequence.
    bool IsFinished() const { return _killed || TargetGone() || IsNested(); }

protected:
    // Reads the start values, once, on the first update.
    virtual void Capture() {}
    // Shows the point `eased` (a fraction of the way, possibly beyond 0..1) of loop `loop`.
    // A plain core, a sequence's callback, has nothing to show.
    virtual void Render(std::int64_t /*loop*/, double /*eased*/) {}
    // Shows the start again, undoing everything since the first update.
    virtual void ShowStart() { Render(0, EaseAt(0)); }
    virtual void MarkKilled() { _killed = true; }

    // Linear keeps double precision, so an even sequence meets its tweens' start and end times exactly.
    double EaseAt(double fraction) const;

private:
    friend class SequenceCore;

    static Callback Wrap(std::function<void()> fn);
    static void Fire(const Callback& callback);

    bool TargetGone() const { return _target.GetAnchor() && !_target; }
    const TweenCore& Root() const { return _parent ? _parent->Root() : *this; }
    // Kill, rewind and restart of the outermost tween bump it, so work in progress stops.
    std::uint64_t Epoch() const { return Root()._epoch; }
    // Start values were read and shown since the last reset.
    bool HasShown() const { return _started && _captured; }
    double TotalDuration() const;
    // The loop and the time fraction within it at `active` seconds after the delay.
    std::pair<std::int64_t, double> PositionAt(double active) const;
    // Moves to `time` seconds after the beginning (delay included), rendering and calling back.
    void Goto(double time);
    // Back to the start: start values shown, callbacks ready to run again.
    void Reset();

    double _duration;
    float _delay = 0;
    int _loops = 1;  // -1: for ever
    LoopType _loopType = LoopType::Restart;
    Ease _ease = Ease::OutQuad;
    std::optional<Curve> _curve;
    bool _autoKill = true;
    bool _ignoresTimeScale = false;
    engine::Ref<const engine::Referable> _target;
    Callback _onStart, _onUpdate, _onComplete;

    TweenCore* _parent = nullptr;  // the sequence that owns it
    std::uint64_t _epoch = 0;
    double _time = 0;
    bool _playing = true;
    bool _started = false;   // the start callback ran since the last reset
    bool _captured = false;  // start values read
    bool _completed = false;
    bool _killed = false;
};

}  // namespace tween::detail
