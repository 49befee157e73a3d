/*
 * Maps the logical object's position through the field matrix onto this object, once at the start
 * and then on every update, with depth fixed at 0; without a logical object it stays where it is.
 */
#include "game/common/PositionTransform.h"

#include "game/common/FieldMatrix.h"

namespace common {

void PositionTransform::TransformPosition() {
    engine::SceneObject* logical = parentObject.Get();
    if (!logical) return;
    engine::Vec2 onField = FieldMatrix::TransformToFieldPosition(logical->GetTransform().Position());
    GetTransform().SetPosition({onField.x, onField.y, 0});
}

void PositionTransform::Start() { TransformPosition(); }

void PositionTransform::Update() { TransformPosition(); }

}  // namespace common
