/*
 * Works out size and position from the values read at creation, so repeated fits do not add up.
 */
#include "game/common/CameraWidthFit.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Screen.h"

namespace common {

void CameraWidthFit::OnCreate() {
    if (engine::Camera* target = camera.Get()) {
        _authoredSize = target->orthographicSize;
        _authoredPosition = target->GetTransform().Position();
    }
    Fit();
}

void CameraWidthFit::LateUpdate() {
    if (engine::Screen::Current().Size() != _fittedScreen) Fit();
}

void CameraWidthFit::Fit() {
    engine::Camera* target = camera.Get();
    _fittedScreen = engine::Screen::Current().Size();
    if (!target || _fittedScreen.x <= 0 || _authoredSize <= 0) return;
    float ratio = _fittedScreen.y / _fittedScreen.x;
    float size = std::max(_authoredSize, halfWidth * ratio);
    // The pinned height's share of the screen from the bottom, as authored.
    float share = (pinnedY - (_authoredPosition.y - _authoredSize)) / (2 * _authoredSize);
    // With size 5 at height 1, pinnedY 0 and ratio 2, the size becomes 5.625 and the share is 0.4,
    // so the camera moves to 1.125 and the pinned height stays at 0.4.
    target->orthographicSize = size;
    target->GetTransform().SetPosition({_authoredPosition.x, pinnedY + size - 2 * size * share, _authoredPosition.z});
}

}  // namespace common
