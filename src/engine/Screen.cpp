#include "engine/Screen.h"

#include <algorithm>

#include "engine/World.h"

namespace engine {

Screen& Screen::Current() { return World::Current().Service<Screen>(); }

void Screen::SetSize(int width, int height) {
    _width = std::max(width, 1);
    _height = std::max(height, 1);
}

void Screen::SetTargetFrameRate(int framesPerSecond) {
    _targetFrameRate = framesPerSecond > 0 ? framesPerSecond : DefaultTargetFrameRate;
}

}  // namespace engine
