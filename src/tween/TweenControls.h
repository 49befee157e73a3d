#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/Referable.h"
#include "tween/Curve.h"
#include "tween/Ease.h"
#include "tween/LoopType.h"
#include "tween/TweenCore.h"

namespace tween {

// The settings and controls shared by tween and sequence handles, chainable:
// `tween::To(...).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo)`.
// A handle only watches its tween: once the tween is killed, completed (and
// auto-killed) or gone with its target, every call does nothing.
// Play, Pause, Rewind, Restart and Kill act on a tween that runs on its own;
// a tween added to a sequence is driven by the sequence.
template <class Self>
class TweenControls {
public:
    Self& SetEase(Ease ease) { return Change([&](auto& c) { c.SetEase(ease); }); }
    Self& SetEase(const Curve& curve) { return Change([&](auto& c) { c.SetEase(curve); }); }
    // Seconds before the first update; the start values are read after it.
    Self& SetDelay(float seconds) { return Change([&](auto& c) { c.SetDelay(seconds); }); }
    // `count` loops in all, -1 for ever.
    Self& SetLoops(int count, LoopType type = LoopType::Restart) {
        return Change([&](auto& c) { c.SetLoops(count, type); });
    }
    // Off: a completed tween is kept, paused at its end, until killed, so it can be rewound or restarted.
    Self& SetAutoKill(bool autoKill) { return Change([&](auto& c) { c.SetAutoKill(autoKill); }); }
    // Ties the tween to an object or component: it is dropped without effect once that is destroyed.
    Self& SetTarget(const engine::Referable& target) { return Change([&](auto& c) { c.SetTarget(target); }); }

    // Runs by real time, so it moves while the game is paused (interface animations).
    Self& SetIgnoreTimeScale(bool ignore = true) {
        return Change([&](auto& c) { c.SetIgnoreTimeScale(ignore); });
    }

    // On the first update after its delay (again after a rewind or restart), before any value is read or set.
    Self& OnStart(std::function<void()> fn) { return Change([&](auto& c) { c.OnStart(std::move(fn)); }); }
    // After every update.
    Self& OnUpdate(std::function<void()> fn) { return Change([&](auto& c) { c.OnUpdate(std::move(fn)); }); }
    // When the last loop ends; not on a kill.
    Self& OnComplete(std::function<void()> fn) { return Change([&](auto& c) { c.OnComplete(std::move(fn)); }); }

    Self& Play() { return Change([](auto& c) { c.Play(); }); }
    Self& Pause() { return Change([](auto& c) { c.Pause(); }); }
    // Back to the start values, before the delay, halted.
    Self& Rewind() { return Change([](auto& c) { c.Rewind(); }); }
    Self& Restart() { return Change([](auto& c) { c.Restart(); }); }
    // Stops at once where it stands; the completion callback does not run.
    Self& Kill() { return Change([](auto& c) { c.Kill(); }); }

    bool IsActive() const {
        auto core = _core.lock();
        return core && core->IsLive();
    }
    bool IsPlaying() const {
        auto core = _core.lock();
        return core && core->IsPlaying();
    }

protected:
    TweenControls() = default;
    explicit TweenControls(std::weak_ptr<detail::TweenCore> core) : _core(std::move(core)) {}

    template <class Action>
    Self& Change(Action action) {
        if (auto core = _core.lock(); core && core->IsLive()) action(*core);
        return static_cast<Self&>(*this);
    }

    std::weak_ptr<detail::TweenCore> _core;

private:
    template <class>
    friend class TweenControls;
    friend class Tween;
    friend class Sequence;
};

}  // namespace tween
