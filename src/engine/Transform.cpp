#include "engine/Transform.h"

#include "engine/SceneObject.h"

namespace engine {

const Transform* Transform::ParentTransform() const {
    SceneObject* parent = _owner.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec2 turned = Rotate({local.x * _localScale.x, local.y * _localScale.y}, _localRotation);
    Vec3 inParent{turned.x + _localPosition.x, turned.y + _localPosition.y, local.z * _localScale.z + _localPosition.z};
    const Transform* parent = ParentTransform();
    return parent ? parent->TransformPoint(inParent) : inParent;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Transform* parent = ParentTransform();
    Vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    Vec3 offset = inParent - _localPosition;
    Vec2 unturned = Rotate(offset.xy(), -_localRotation);
    auto divide = [](float v, float s) { return s != 0 ? v / s : 0.0f; };
    return {divide(unturned.x, _localScale.x), divide(unturned.y, _localScale.y), divide(offset.z, _localScale.z)};
}

Vec3 Transform::Position() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vec3 position) {
    const Transform* parent = ParentTransform();
    _localPosition = parent ? parent->InverseTransformPoint(position) : position;
}

float Transform::Rotation() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->Rotation() + _localRotation : _localRotation;
}

void Transform::SetRotation(float degrees) {
    const Transform* parent = ParentTransform();
    _localRotation = parent ? degrees - parent->Rotation() : degrees;
}

Vec3 Transform::LossyScale() const {
    const Transform* parent = ParentTransform();
    return parent ? Vec3::Scale(parent->LossyScale(), _localScale) : _localScale;
}

}  // namespace engine
