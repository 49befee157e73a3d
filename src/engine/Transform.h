#pragma once

#include <cstdint>

#include "engine/Vector.h"

namespace engine {

class SceneObject;

// Placement of a scene object relative to its parent: position (3D, z is the
// height above the logical plane), rotation about the screen axis in degrees
// (counter-clockwise positive) and scale. World values walk up the parents;
// they are kept until this transform or one above it changes. A change only
// stamps the transform changed; a read compares the stamps up its parents, so
// moving an object never visits what hangs below it.
class Transform {
public:
    explicit Transform(SceneObject& owner) : _owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 position);
    float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees);
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const;
    void SetPosition(Vec3 position);
    float Rotation() const;
    void SetRotation(float degrees);
    // Product of the scales down from the root; exact while rotations keep axes aligned.
    Vec3 LossyScale() const;
    // The world rotation's cosine and sine.
    Turn WorldTurn() const;
    // All the world values at once, for a reader that needs several; they hold until the
    // next change here or above.
    struct Placement {
        Vec3 position;
        float rotation = 0;
        Turn turn;
        Vec3 lossyScale;
    };
    const Placement& WorldPlacement() const;

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    SceneObject& Owner() const { return _owner; }

private:
    friend class SceneObject;

    const Transform* ParentTransform() const { return _parent; }
    // Drops the world values kept here and below, after a change here or of the parent.
    void Changed();
    // Whether this transform or one above it changed since the world values were made.
    bool Stale() const;
    void Refresh() const;

    // Counts every change of every transform; a stamp is this count when it was taken.
    static inline std::uint64_t changes = 0;

    SceneObject& _owner;
    const Transform* _parent = nullptr;  // the parent object's, kept here for the walks up
    std::uint64_t _changedAt = ++changes;
    mutable std::uint64_t _refreshedAt = 0;  // world values below are those of this count
    Vec3 _localPosition{};
    float _localRotation = 0;
    Turn _localTurn;
    Vec3 _localScale{1, 1, 1};

    mutable Placement _world;
};

}  // namespace engine
