/*
 * Picks the orthographic size from the screen's height-to-width ratio, always starting from the
 * size the camera had at the first fit.
 */
#include "game/battle/CameraRatioController.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"

namespace battle {

float CameraRatioController::ScreenRatio() {
    const engine::Screen& screen = engine::Screen::Current();
    return static_cast<float>(screen.Height()) / static_cast<float>(screen.Width());
}

float CameraRatioController::CalculateOrthographicSizeForArenaFullWidth() const {
    // Half the visible height is the ratio times half the width: at 16:9 that is 1.7777778 * 5.5,
    // about 9.78.
    return ScreenRatio() * (ArenaWidth * 2) * 0.5f;
}

void CameraRatioController::OnCreate() {
    engine::Camera* target = camera.Get();
    if (!target) {
        engine::Log::Warning("CameraRatioController on \"" + Object().name + "\" has no camera");
        return;
    }
    Fit();
}

void CameraRatioController::LateUpdate() {
    if (engine::Screen::Current().Size() != _fittedScreen) Fit();
}

void CameraRatioController::Fit() {
    engine::Camera* target = camera.Get();
    // Returning before the screen size is recorded makes LateUpdate try again, so a camera
    // assigned later is still fitted.
    if (!target) return;
    // Read once, because later fits overwrite the camera's size.
    if (_authoredSize <= 0) _authoredSize = target->orthographicSize;
    _fittedScreen = engine::Screen::Current().Size();
    target->orthographicSize = _authoredSize;
    float ratio = ScreenRatio();
    if (ratio >= MaxArenaWidthRatio)
        target->orthographicSize = CalculateOrthographicSizeForArenaFullWidth();
    else if (ratio >= MinArenaWidthRatio)
        target->orthographicSize = CalculateOrthographicSizeForArenaFullWidth() + SquareScreenExtraSize;
    // Squarer screens and landscape ones keep the authored size.
}

}  // namespace battle
