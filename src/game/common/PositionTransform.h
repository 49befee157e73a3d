#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace common {

// Places its drawn object where the logical object it follows shows on the
// squashed arena.
class PositionTransform : public engine::Cloneable<PositionTransform> {
public:
    engine::Ref<engine::SceneObject> parentObject;

    void TransformPosition();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace common
