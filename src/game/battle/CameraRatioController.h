#pragma once

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace battle {

// Sizes the camera so that the arena fills the width of a portrait screen of
// any usual shape: when the scene starts, and again whenever the screen's size
// changes (a window resized or taken out of full screen mid-battle).
class CameraRatioController : public engine::Cloneable<CameraRatioController> {
public:
    // Height-to-width ratio from which the arena fills the width exactly (16:9).
    static constexpr float MaxArenaWidthRatio = 1.7777778f;
    // Lower bound of the band in which a little more than the arena is shown (4:3).
    static constexpr float MinArenaWidthRatio = 1.3333334f;
    // Half the world width shown on tall screens.
    static constexpr float ArenaWidth = 5.5f;

    engine::Ref<engine::Camera> camera;

    // The orthographic size at which exactly the arena's full width is visible.
    float CalculateOrthographicSizeForArenaFullWidth() const;

protected:
    void OnCreate() override;
    void LateUpdate() override;

private:
    // Squarer screens show this much more height, hence width, than the exact fit.
    static constexpr float SquareScreenExtraSize = 1.8333334f;

    static float ScreenRatio();
    void Fit();

    // The size the author gave the camera, kept for screens squarer than 4:3.
    float _authoredSize = 0;
    engine::Vec2 _fittedScreen;
};

}  // namespace battle
