#pragma once

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "tween/Tween.h"

namespace attacks::bullets {

// Turns a bullet's shine half a turn counter-clockwise, over and over from its start.
class ShiningAnimator : public engine::Cloneable<ShiningAnimator> {
public:
    engine::Ref<engine::SceneObject> shining;
    float oneLoopDuration = 1;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    engine::Fresh<tween::Tween> _tween;
};

}  // namespace attacks::bullets
