#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/RecyclingAllocator.h"
#include "engine/Referable.h"
#include "tween/Lerp.h"
#include "tween/Tween.h"
#include "tween/TweenRunner.h"
#include "tween/ValueTween.h"

namespace tween {

// Tweens of any value (float, Vec2, Vec3, Color) through a getter and a setter.
// Each starts playing in the next tween phase with the default ease, out-quad.

namespace detail {
template <class Getter>
using ValueOf = std::decay_t<std::invoke_result_t<Getter&>>;

template <class T>
Tween Launch(std::function<T()> getter, std::function<void(T)> setter, std::optional<T> start, T end, float duration) {
    auto core = std::allocate_shared<ValueTween<T>>(engine::RecyclingAllocator<ValueTween<T>>(), std::move(getter),
                                                    std::move(setter), start, end, duration);
    TweenRunner::Current().Add(core);
    return Tween(core);
}
}  // namespace detail

// From the getter's value on the first update to `end`.
template <class Getter, class Setter>
    requires Interpolable<detail::ValueOf<Getter>>
Tween To(Getter getter, Setter setter, std::type_identity_t<detail::ValueOf<Getter>> end, float duration) {
    using T = detail::ValueOf<Getter>;
    return detail::Launch<T>(std::move(getter), std::move(setter), std::nullopt, end, duration);
}

// From `start` to `end`, whatever the value was before.
template <Interpolable T, class Setter>
Tween FromTo(Setter setter, T start, std::type_identity_t<T> end, float duration) {
    return detail::Launch<T>(nullptr, std::move(setter), start, end, duration);
}

// A number that only exists for the tween, handed to `onValue` on every update.
inline Tween Float(float from, float to, float duration, std::function<void(float)> onValue) {
    return FromTo<float>(std::move(onValue), from, to, duration);
}

// To(...) tied to the lifetime of `owner`, the object or component the getter and
// setter reach into: the tween is dropped without effect once `owner` is destroyed.
//   tween::ToOf(sprite, [&] { return sprite.color.a; }, [&](float a) { sprite.color.a = a; }, 0.f, 0.3f)
template <class Getter, class Setter>
    requires Interpolable<detail::ValueOf<Getter>>
Tween ToOf(const engine::Referable& owner, Getter getter, Setter setter,
           std::type_identity_t<detail::ValueOf<Getter>> end, float duration) {
    return To(std::move(getter), std::move(setter), end, duration).SetTarget(owner);
}

}  // namespace tween
