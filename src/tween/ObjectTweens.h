#pragma once

#include <vector>

#include "engine/SceneObject.h"
#include "engine/Vector.h"
#include "tween/Tween.h"

namespace tween {

// Tweens of a scene object's transform, tied to the object: each is dropped
// without effect once the object is destroyed. Start values are read on the
// first update. Rotations are plain degrees, so 0 to 360 is one whole turn.

Tween MoveTo(engine::SceneObject& object, engine::Vec3 position, float duration);
Tween LocalMoveTo(engine::SceneObject& object, engine::Vec3 position, float duration);
// One axis of the local position; the other two stay free for other tweens.
Tween LocalMoveXTo(engine::SceneObject& object, float x, float duration);
Tween LocalMoveYTo(engine::SceneObject& object, float y, float duration);
// The height above the plane.
Tween LocalMoveZTo(engine::SceneObject& object, float z, float duration);

Tween RotateTo(engine::SceneObject& object, float degrees, float duration);
Tween LocalRotateTo(engine::SceneObject& object, float degrees, float duration);

// Local scale, uniform or per axis.
Tween ScaleTo(engine::SceneObject& object, float scale, float duration);
Tween ScaleTo(engine::SceneObject& object, engine::Vec3 scale, float duration);

// From where the object stands through `points` along straight lines, at
// constant speed over the whole path (world or local position).
Tween PathTo(engine::SceneObject& object, std::vector<engine::Vec3> points, float duration);
Tween LocalPathTo(engine::SceneObject& object, std::vector<engine::Vec3> points, float duration);

}  // namespace tween
