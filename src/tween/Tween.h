#pragma once

#include <memory>

#include "tween/TweenControls.h"

namespace tween {

// A handle on a running tween or sequence; cheap to copy, empty by default.
class Tween : public TweenControls<Tween> {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<detail::TweenCore> core) : TweenControls(std::move(core)) {}
    // Any handle, a sequence's included.
    template <class Other>
    Tween(const TweenControls<Other>& other) : TweenControls(other._core) {}  // NOLINT: a sequence is a tween
};

}  // namespace tween
