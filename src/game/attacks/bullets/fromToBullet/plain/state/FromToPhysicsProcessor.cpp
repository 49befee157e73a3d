/*
 * Carries a bullet in a straight line between two points and ends its state on arrival. Start
 * places the bullet and launches the tween, whose completion calls back into the state; Finish
 * kills the tween if the state ends sooner. Outward builds the same processor with an end point
 * worked out from the target.
 */
#include "game/attacks/bullets/fromToBullet/plain/state/FromToPhysicsProcessor.h"

#include "game/attacks/bullets/core/state/State.h"
#include "tween/ObjectTweens.h"

namespace attacks::bullets::fromToBullet::plain::state {

FromToPhysicsProcessor::FromToPhysicsProcessor(engine::Ref<engine::SceneObject> bulletObject, engine::Vec2 from,
                                               engine::Vec2 to, float duration, tween::Ease ease)
    : _bulletObject(std::move(bulletObject)), _from(from), _to(to), _duration(duration), _ease(ease) {}

std::unique_ptr<FromToPhysicsProcessor> FromToPhysicsProcessor::Outward(engine::Ref<engine::SceneObject> bulletObject,
                                                                        engine::Vec2 to, float distance,
                                                                        float duration) {
    // The direction is that of the line from the origin through `to`. For `to` (3, 4) and distance
    // 2 the length is 5, the direction (0.6, 0.8) and the end (4.2, 5.6).
    float length = to.Length();
    // The limit avoids dividing by a length of zero; start and end then coincide and the bullet
    // stays on the spot.
    engine::Vec2 direction = length > 0.00001f ? to / length : engine::Vec2{};
    return std::make_unique<FromToPhysicsProcessor>(std::move(bulletObject), to, to + direction * distance, duration,
                                                    tween::Ease::Linear);
}

void FromToPhysicsProcessor::Start() {
    engine::SceneObject& bullet = *_bulletObject;
    // MoveTo is given only a destination, so the bullet has to stand at _from before the tween
    // begins.
    bullet.GetTransform().SetPosition(_from);
    // Tied to the bullet: the arrival never reaches a state that is gone.
    _flight = tween::MoveTo(bullet, _to, _duration).SetEase(_ease).OnComplete([this] {
        // Arrival is what moves the state on, so _duration also sets how long the state lasts
        // unless something else ends it first.
        GetState()->Next();
        GetState()->Finish();
    });
}

void FromToPhysicsProcessor::Finish() { _flight.Kill(); }

}  // namespace attacks::bullets::fromToBullet::plain::state
