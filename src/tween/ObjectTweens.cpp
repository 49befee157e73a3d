/*
 * Builds tweens that drive a scene object's position, rotation or scale, in world or local terms.
 * Each function wraps one transform property in a getter and a setter and hands the pair on:
 * single end values go through ToOf, point lists through Path, which creates and registers its own
 * tween. The lambdas refer to the object's own Transform, so they must not be called once that is
 * gone.
 */
#include "tween/ObjectTweens.h"

#include <memory>
#include <utility>

#include "engine/RecyclingAllocator.h"
#include "tween/PathTween.h"
#include "tween/TweenRunner.h"
#include "tween/ValueTweens.h"

namespace tween {

// Every tween here reaches into the object's transform, so each is tied to the object.

namespace {

// The member pointer picks the component, so one body serves x, y and z. It is captured by value
// because the parameter ends with this call, while `t` still refers to the object's transform
// afterwards.
Tween LocalAxisTo(engine::SceneObject& object, float engine::Vec3::*axis, float value, float duration) {
    engine::Transform& t = object.GetTransform();
    return ToOf(
        object, [&t, axis] { return t.LocalPosition().*axis; },
        [&t, axis](float v) {
            // Reads the position afresh on each write, so the other two components keep whatever
            // they hold by then. With y chosen, (1, 2, 3) and v = 5 give (1, 5, 3), and tweens on
            // different axes can run together.
            engine::Vec3 p = t.LocalPosition();
            p.*axis = v;
            t.SetLocalPosition(p);
        },
        value, duration);
}

// The getter and setter alone decide whether the points are world or local.
template <class Getter, class Setter>
Tween Path(engine::SceneObject& object, Getter getter, Setter setter, std::vector<engine::Vec3> points,
           float duration) {
    auto core = std::allocate_shared<detail::PathTween>(engine::RecyclingAllocator<detail::PathTween>(), std::move(getter),
                                                     std::move(setter), std::move(points), duration);
    // The target is set before the runner receives the tween, so it is never registered untied.
    // The runner and the returned handle are given the same core.
    core->SetTarget(object);
    TweenRunner::Current().Add(core);
    return Tween(core);
}

}  // namespace

Tween MoveTo(engine::SceneObject& object, engine::Vec3 position, float duration) {
    engine::Transform& t = object.GetTransform();
    return ToOf(
        object, [&t] { return t.Position(); }, [&t](engine::Vec3 p) { t.SetPosition(p); }, position, duration);
}

Tween LocalMoveTo(engine::SceneObject& object, engine::Vec3 position, float duration) {
    engine::Transform& t = object.GetTransform();
    return ToOf(
        object, [&t] { return t.LocalPosition(); }, [&t](engine::Vec3 p) { t.SetLocalPosition(p); }, position,
        duration);
}

Tween LocalMoveXTo(engine::SceneObject& object, float x, float duration) {
    return LocalAxisTo(object, &engine::Vec3::x, x, duration);
}

Tween LocalMoveYTo(engine::SceneObject& object, float y, float duration) {
    return LocalAxisTo(object, &engine::Vec3::y, y, duration);
}

Tween LocalMoveZTo(engine::SceneObject& object, float z, float duration) {
    return LocalAxisTo(object, &engine::Vec3::z, z, duration);
}

// The angle is one float, passed on without wrapping: 370 stays 370 here.
Tween RotateTo(engine::SceneObject& object, float degrees, float duration) {
    engine::Transform& t = object.GetTransform();
    return ToOf(
        object, [&t] { return t.Rotation(); }, [&t](float r) { t.SetRotation(r); }, degrees, duration);
}

Tween LocalRotateTo(engine::SceneObject& object, float degrees, float duration) {
    engine::Transform& t = object.GetTransform();
    return ToOf(
        object, [&t] { return t.LocalRotation(); }, [&t](float r) { t.SetLocalRotation(r); }, degrees, duration);
}

Tween ScaleTo(engine::SceneObject& object, float scale, float duration) {
    // The Vec3 argument selects the overload below, so this does not call itself. A scale of 2
    // ends at (2, 2, 2), even from uneven proportions.
    return ScaleTo(object, engine::Vec3{scale, scale, scale}, duration);
}

Tween ScaleTo(engine::SceneObject& object, engine::Vec3 scale, float duration) {
    engine::Transform& t = object.GetTransform();
    return ToOf(
        object, [&t] { return t.LocalScale(); }, [&t](engine::Vec3 s) { t.SetLocalScale(s); }, scale, duration);
}

Tween PathTo(engine::SceneObject& object, std::vector<engine::Vec3> points, float duration) {
    engine::Transform& t = object.GetTransform();
    return Path(
        object, [&t] { return t.Position(); }, [&t](engine::Vec3 p) { t.SetPosition(p); }, std::move(points),
        duration);
}

// Points are written through SetLocalPosition, so they are local coordinates, unlike those of
// PathTo.
Tween LocalPathTo(engine::SceneObject& object, std::vector<engine::Vec3> points, float duration) {
    engine::Transform& t = object.GetTransform();
    return Path(
        object, [&t] { return t.LocalPosition(); }, [&t](engine::Vec3 p) { t.SetLocalPosition(p); },
        std::move(points), duration);
}

}  // namespace tween
