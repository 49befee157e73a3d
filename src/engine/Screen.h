#pragma once

#include "engine/Rect.h"
#include "engine/RefreshRate.h"
#include "engine/Vector.h"

namespace engine {

class World;

// The screen the world is shown on, and the frame rate the game asks for. The
// window backend keeps size and refresh rate current; headless runs keep the
// defaults or set them (tests of screen shapes do).
class Screen {
public:
    // No target: the backend runs at the display's pace (vsync).
    static constexpr int DefaultTargetFrameRate = -1;

    explicit Screen(World&) {}
    // The screen of the running world.
    static Screen& Current();

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vec2 Size() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }
    void SetSize(int width, int height);

    // The part of the screen no notch, rounded corner or system bar covers, in
    // pixels from the bottom left; the whole screen unless the backend says otherwise.
    Rect SafeArea() const;
    // Insets from the left, bottom, right and top edges.
    void SetSafeAreaInsets(float left, float bottom, float right, float top);

    RefreshRate CurrentRefreshRate() const { return _refreshRate; }
    void SetRefreshRate(RefreshRate rate) { _refreshRate = rate; }

    int TargetFrameRate() const { return _targetFrameRate; }
    // Frames per second the backend paces to; 0 or less restores the default.
    void SetTargetFrameRate(int framesPerSecond);
    // Seconds between two frames as the backend paces them: the target's, unless the display
    // is slower or there is none; 1/60 s when neither is known.
    float FramePeriod() const;

private:
    int _width = 540;
    int _height = 960;
    Rect _safeInsets;  // min: left and bottom, max: right and top
    RefreshRate _refreshRate;
    int _targetFrameRate = DefaultTargetFrameRate;
};

}  // namespace engine
