/*
 * Stores the local placement and works out world values only when they are read. Setters stamp the
 * transform from a counter shared by all transforms; a world read asks Stale first and calls
 * Refresh if needed. Refresh reads the parent through WorldPlacement, which brings stale ancestors
 * up to date on the way.
 */
#include "engine/Transform.h"

#include <bit>
#include <cstdint>

#include "engine/SceneObject.h"

namespace engine {

void Transform::Changed() { _changedAt = ++changes; }

bool Transform::Stale() const {
    // Stamps are compared with this transform's own refresh: a parent changed at 8 keeps a child
    // refreshed at 5 stale, even after the parent itself has been refreshed.
    for (const Transform* t = this; t; t = t->ParentTransform())
        if (t->_changedAt > _refreshedAt) return true;
    return false;
}

void Transform::SetLocalPosition(Vec3 position) {
    _localPosition = position;
    Changed();
}

void Transform::SetLocalRotation(float degrees) {
    _localRotation = degrees;
    _localTurn = Turn::Degrees(degrees);
    Changed();
}

void Transform::SetLocalScale(Vec3 scale) {
    _localScale = scale;
    Changed();
}

void Transform::Refresh() const {
    // Before the first refresh this is 0, which agrees with the default Turn of cosine 1 and sine
    // 0.
    const float before = _world.rotation;
    const Transform* parent = ParentTransform();
    if (parent) {
        _world.position = parent->TransformPoint(_localPosition);
        const Placement& above = parent->WorldPlacement();
        _world.rotation = above.rotation + _localRotation;
        _world.lossyScale = Vec3::Scale(above.lossyScale, _localScale);
    } else {
        _world.position = _localPosition;
        _world.rotation = _localRotation;
        _world.lossyScale = _localScale;
    }
    // Most things never turn: the same angle keeps its cosine and sine.
    if (std::bit_cast<std::uint32_t>(_world.rotation) != std::bit_cast<std::uint32_t>(before))
        _world.turn = Turn::Degrees(_world.rotation);
    _refreshedAt = changes;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    // Scale, then turn, then shift: with scale 2, rotation 90 and position (5, 0), the point (1,
    // 0) becomes (2, 0), (0, 2) and at last (5, 2).
    Vec2 turned = Rotate({local.x * _localScale.x, local.y * _localScale.y}, _localTurn);
    Vec3 inParent{turned.x + _localPosition.x, turned.y + _localPosition.y, local.z * _localScale.z + _localPosition.z};
    const Transform* parent = ParentTransform();
    return parent ? parent->TransformPoint(inParent) : inParent;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Transform* parent = ParentTransform();
    // Undoes TransformPoint in reverse, so the outermost parent goes first and the local scale
    // last.
    Vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    Vec3 offset = inParent - _localPosition;
    Vec2 unturned = Rotate(offset.xy(), Turn{_localTurn.cos, -_localTurn.sin});
    // A zero scale has flattened the axis and cannot be undone; that coordinate becomes 0 instead
    // of infinity.
    auto divide = [](float v, float s) { return s != 0 ? v / s : 0.0f; };
    return {divide(unturned.x, _localScale.x), divide(unturned.y, _localScale.y), divide(offset.z, _localScale.z)};
}

Vec3 Transform::Position() const {
    if (Stale()) Refresh();
    return _world.position;
}

void Transform::SetPosition(Vec3 position) {
    const Transform* parent = ParentTransform();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

float Transform::Rotation() const {
    if (Stale()) Refresh();
    return _world.rotation;
}

Turn Transform::WorldTurn() const {
    if (Stale()) Refresh();
    return _world.turn;
}

void Transform::SetRotation(float degrees) {
    const Transform* parent = ParentTransform();
    // World rotation is the sum down the chain: for 90 under a parent at 30, the local angle is
    // 60.
    SetLocalRotation(parent ? degrees - parent->Rotation() : degrees);
}

const Transform::Placement& Transform::WorldPlacement() const {
    if (Stale()) Refresh();
    return _world;
}

Vec3 Transform::LossyScale() const {
    if (Stale()) Refresh();
    return _world.lossyScale;
}

}  // namespace engine
