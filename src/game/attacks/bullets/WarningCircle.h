#pragma once

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Vector.h"
#include "tween/Tween.h"

namespace attacks::bullets {

// The mark that announces where something will land: it grows for `duration`
// seconds, then removes itself.
class WarningCircle final : public engine::Cloneable<WarningCircle> {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;  // tinted per use
    engine::Ref<engine::SceneObject> transformToScale;   // the part that grows
    float scaleFrom = 0;
    float scaleTo = 1;
    float duration = 1;  // overwritten by each use

    // Called on the template: writes the use into it and returns the clone.
    engine::SceneObject& NewInstance(engine::Vec2 targetPosition, float durationInSec, engine::Color color);

protected:
    void Start() override;
};

}  // namespace attacks::bullets
