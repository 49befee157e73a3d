#pragma once

#include <cstdint>

namespace engine {

// Which part of the frame is running; routines and delayed calls use it to
// decide whether "next frame" means this frame's routine phase or the next one.
enum class FramePhase { Idle, Input, FixedStep, Update, Routines, Tweens, LateUpdate, Audio, Draw, EndOfFrame };

// The world's game time. Scaled time stands still at time scale 0.
class Clock {
public:
    static constexpr float MaxFrameDelta = 1.0f / 3.0f;
    static constexpr float DefaultNominalStep = 1.0f / 60;

    // Where time stands between two frames: a world set to it goes on from there exactly
    // as the one it was read from (a replay's battle starts at the moment it was recorded at).
    struct Reading {
        double gameTime = 0;
        double unscaledTime = 0;
        double fixedAccumulator = 0;
        float timeScale = 1;
        bool operator==(const Reading&) const = default;
    };
    Reading Read() const { return {_gameTime, _unscaledTime, _fixedAccumulator, _timeScale}; }
    void Restore(const Reading& reading) {
        _gameTime = reading.gameTime;
        _unscaledTime = reading.unscaledTime;
        _fixedAccumulator = reading.fixedAccumulator;
        SetTimeScale(reading.timeScale);
    }

    // The delta of the running frame; inside a fixed step, the fixed step's length.
    float DeltaTime() const { return _inFixedStep ? _fixedDeltaTime : _deltaTime; }
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    float FixedDeltaTime() const { return _fixedDeltaTime; }
    void SetFixedDeltaTime(float seconds) { _fixedDeltaTime = seconds; }
    // The step a frame usually takes: the display's frame period in a window, the fixed
    // step headless. Whoever steps the world says what it is.
    float NominalStep() const { return _nominalStep; }
    void SetNominalStep(float seconds) { _nominalStep = seconds; }
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale < 0 ? 0 : scale; }
    // Scaled game seconds since the world began.
    double GameTime() const { return _gameTime; }
    double UnscaledTime() const { return _unscaledTime; }
    std::int64_t FrameCount() const { return _frameCount; }
    bool InFixedStep() const { return _inFixedStep; }
    FramePhase Phase() const { return _phase; }

private:
    friend class World;

    float _timeScale = 1;
    float _fixedDeltaTime = 0.02f;
    float _nominalStep = DefaultNominalStep;
    float _deltaTime = 0;
    float _unscaledDeltaTime = 0;
    double _gameTime = 0;
    double _unscaledTime = 0;
    double _fixedAccumulator = 0;
    std::int64_t _frameCount = 0;
    bool _inFixedStep = false;
    FramePhase _phase = FramePhase::Idle;
};

// Shortcuts to the clock of the running world, for game code.
struct Time {
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static double GameTime();
    static std::int64_t FrameCount();
};

}  // namespace engine
