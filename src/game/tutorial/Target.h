#pragma once

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "tween/Tween.h"

namespace tutorial {

// The mark on the cell to shoot from: its ring turns round and round.
class Target : public engine::Cloneable<Target> {
public:
    float oneLoopDuration = 3;
    engine::Ref<engine::SceneObject> spinning;

protected:
    void Start() override;
    void OnDestroyed() override { _spin->Kill(); }

private:
    engine::Fresh<tween::Tween> _spin;
};

}  // namespace tutorial
