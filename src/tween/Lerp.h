/*
 * Gives floats and the engine's vectors and colors one overload set. The concept's qualified call
 * finds only overloads declared above it, so one for a new type belongs there.
 */
#pragma once

#include <concepts>

#include "engine/Vector.h"

namespace tween {

// Not clamped, so overshooting eases pass the target: from 0 to 10, t = 1.1 gives 11.
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline engine::Vec2 Lerp(engine::Vec2 a, engine::Vec2 b, float t) { return engine::Vec2::Lerp(a, b, t); }
inline engine::Vec3 Lerp(engine::Vec3 a, engine::Vec3 b, float t) { return engine::Vec3::Lerp(a, b, t); }
inline engine::Color Lerp(engine::Color a, engine::Color b, float t) { return engine::Color::Lerp(a, b, t); }

// The value types a tween can carry.
template <class T>
concept Interpolable = std::copyable<T> && requires(T a, T b, float t) {
    { tween::Lerp(a, b, t) } -> std::same_as<T>;
};

}  // namespace tween
