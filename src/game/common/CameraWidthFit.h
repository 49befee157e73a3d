#pragma once

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vector.h"

namespace common {

// Keeps a picture framed on screens narrower than it was drawn for: the camera
// widens its view to `halfWidth` either side, seeing more height, and moves so
// that `pinnedY` (a world height that matters, where the hero stands) keeps its
// share of the screen. Wider screens keep the authored view. Fitted again
// whenever the screen changes size.
class CameraWidthFit : public engine::Cloneable<CameraWidthFit> {
public:
    engine::Ref<engine::Camera> camera;
    float halfWidth = 2.8125f;
    float pinnedY = 0;

protected:
    void OnCreate() override;
    void LateUpdate() override;

private:
    void Fit();

    float _authoredSize = 0;
    engine::Vec3 _authoredPosition;
    engine::Vec2 _fittedScreen;
};

}  // namespace common
