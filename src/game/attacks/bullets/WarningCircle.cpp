#include "game/attacks/bullets/WarningCircle.h"

#include "engine/World.h"
#include "tween/ObjectTweens.h"

namespace attacks::bullets {

engine::SceneObject& WarningCircle::NewInstance(engine::Vec2 targetPosition, float durationInSec,
                                                engine::Color color) {
    GetTransform().SetPosition(targetPosition);
    duration = durationInSec;
    spriteRenderer->color = color;
    return GetWorld().Clone(Object());
}

void WarningCircle::Start() {
    transformToScale->GetTransform().SetLocalScale({scaleFrom, scaleFrom, scaleFrom});
    // Tied to the growing part, so the clean-up never runs on a circle that is already gone.
    tween::ScaleTo(*transformToScale, scaleTo, duration).SetEase(tween::Ease::Linear).OnComplete([this] {
        GetWorld().Destroy(Object());
    });
}

}  // namespace attacks::bullets
