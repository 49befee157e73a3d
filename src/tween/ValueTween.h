#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "tween/Lerp.h"
#include "tween/TweenCore.h"

namespace tween::detail {

// Carries one value from its start to its end through a setter. Without a given
// start, the start is read from the getter on the first update (after the delay).
template <Interpolable T>
class ValueTween final : public TweenCore {
public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, std::optional<T> start, T end, float duration)
        : TweenCore(duration), _getter(std::move(getter)), _setter(std::move(setter)), _start(start.value_or(T{})),
          _end(end) {}

protected:
    void Capture() override {
        if (_getter) _start = _getter();
    }

    void Render(std::int64_t, double eased) override {
        // The ends are set as given, not as a sum that may round off.
        _setter(eased == 0 ? _start : eased == 1 ? _end : Lerp(_start, _end, static_cast<float>(eased)));
    }

private:
    std::function<T()> _getter;  // empty when the start was given
    std::function<void(T)> _setter;
    T _start;
    T _end;
};

}  // namespace tween::detail
