/*
 * Runs a sphere's endless orbit and its two opposing fades as three separate tweens. The orbit
 * starts once and moves the position, while Activate and Deactivate touch alpha and the active
 * flag; each kills the other's fade before starting its own.
 */
#include "game/enemy/specific/Sphere.h"

#include "engine/SceneObject.h"
#include "tween/ValueTweens.h"

namespace enemy::specific {

namespace {

tween::Tween FadeTo(engine::SpriteRenderer& sprite, float alpha, float duration) {
    return tween::ToOf(
        sprite, [&sprite] { return sprite.color.a; }, [&sprite](float a) { sprite.color.a = a; }, alpha, duration);
}

}  // namespace

void Sphere::Start() {
    engine::Vec3 start = Object().GetTransform().Position();
    engine::SceneObject& object = Object();
    // Once round the centre per loop, counter-clockwise, each loop from where it began.
    *_animation = tween::Float(0, 1, oneRotationLoopDuration,
                               [&object, start](float turn) {
                                   // Rotating the captured start, not the current position, keeps
                                   // rounding from piling up: from (2, 0), a turn of 0.25 is 90
                                   // degrees and gives (0, 2).
                                   engine::Vec2 p = engine::Rotate({start.x, start.y}, turn * 360);
                                   object.GetTransform().SetPosition({p.x, p.y, start.z});
                               })
                      .SetEase(tween::Ease::Linear)
                      .SetLoops(-1, tween::LoopType::Restart)
                      .SetTarget(object);
}

void Sphere::OnDestroyed() {
    // The tweens' callbacks hold references to this object and its sprite, so they must not
    // outlive it.
    _animation->Kill();
    _activationAnimation->Kill();
    _deactivationAnimation->Kill();
}

void Sphere::Activate() {
    // Left running, the fade-out would switch the sphere off again when it completed.
    _deactivationAnimation->Kill();
    Object().SetActive(true);
    if (!sprite) return;
    *_activationAnimation = FadeTo(*sprite, 1, animationDurationInSec);
}

void Sphere::Deactivate() {
    _activationAnimation->Kill();
    if (!sprite) return;
    engine::SceneObject& object = Object();
    *_deactivationAnimation = FadeTo(*sprite, 0, animationDurationInSec).OnComplete([&object] {
        object.SetActive(false);
    });
}

}  // namespace enemy::specific
