#pragma once

#include "engine/Vector.h"

namespace engine {

class SceneObject;

// Placement of a scene object relative to its parent: position (3D, z is the
// height above the logical plane), rotation about the screen axis in degrees
// (counter-clockwise positive) and scale. World values walk up the parents.
class Transform {
public:
    explicit Transform(SceneObject& owner) : _owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 position) { _localPosition = position; }
    float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees) { _localRotation = degrees; }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 scale) { _localScale = scale; }

    Vec3 Position() const;
    void SetPosition(Vec3 position);
    float Rotation() const;
    void SetRotation(float degrees);
    // Product of the scales down from the root; exact while rotations keep axes aligned.
    Vec3 LossyScale() const;

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    SceneObject& Owner() const { return _owner; }

private:
    const Transform* ParentTransform() const;

    SceneObject& _owner;
    Vec3 _localPosition{};
    float _localRotation = 0;
    Vec3 _localScale{1, 1, 1};
};

}  // namespace engine
