#pragma once

#include <functional>
#include <memory>

#include "tween/Tween.h"
#include "tween/TweenControls.h"

namespace tween {

// A handle on a sequence: tweens one after another (Append), together with the
// one added last (Join) or at a given time (Insert), with intervals and
// callbacks between. Its ease and loops act on the whole sequence; without an
// ease it runs evenly. Set a tween up before adding it: the sequence places it
// by its delay, loops and duration at that moment (loops for ever become one).
class Sequence : public TweenControls<Sequence> {
public:
    Sequence() = default;

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float time, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);

private:
    friend Sequence NewSequence();
    explicit Sequence(std::weak_ptr<detail::TweenCore> core) : TweenControls(std::move(core)) {}

    template <class Action>
    Sequence& Build(Action action);
};

// A new, empty sequence that starts playing in the next tween phase.
Sequence NewSequence();

}  // namespace tween
