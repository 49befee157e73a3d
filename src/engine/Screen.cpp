/*
 * Holds the screen's size, safe-area insets and frame pacing, and keeps them in range: sizes are
 * at least 1, insets are never negative, and a rate of 0 or less means no target.
 */
#include "engine/Screen.h"

#include <algorithm>

#include "engine/Clock.h"
#include "engine/World.h"

namespace engine {

Screen& Screen::Current() { return World::Current().Service<Screen>(); }

void Screen::SetSize(int width, int height) {
    _width = std::max(width, 1);
    _height = std::max(height, 1);
}

Rect Screen::SafeArea() const {
    Vec2 size = Size();
    Vec2 min{std::clamp(_safeInsets.min.x, 0.0f, size.x), std::clamp(_safeInsets.min.y, 0.0f, size.y)};
    // Clamped from min upward, so large insets give an empty area, not an inverted one: width 540
    // with insets 100 and 500 gives 100 to 100.
    Vec2 max{std::clamp(size.x - _safeInsets.max.x, min.x, size.x), std::clamp(size.y - _safeInsets.max.y, min.y, size.y)};
    return {min, max};
}

void Screen::SetSafeAreaInsets(float left, float bottom, float right, float top) {
    _safeInsets = {{std::max(left, 0.0f), std::max(bottom, 0.0f)}, {std::max(right, 0.0f), std::max(top, 0.0f)}};
}

void Screen::SetTargetFrameRate(int framesPerSecond) {
    _targetFrameRate = framesPerSecond > 0 ? framesPerSecond : DefaultTargetFrameRate;
}

float Screen::FramePeriod() const {
    const double display = _refreshRate.Value();
    // The slower rate wins: on a 60 Hz display a target of 30 gives 1/30 s, and 120 gives 1/60 s.
    const double rate = _targetFrameRate > 0 && (display <= 0 || _targetFrameRate < display) ? _targetFrameRate : display;
    return rate > 0 ? static_cast<float>(1.0 / rate) : Clock::DefaultNominalStep;
}

}  // namespace engine
