/*
 * Launches a bullet whose ground path and arc are separate: a physics processor moves the object
 * in a straight line at even speed, while a view animator handles the height, shadow and collider.
 * One scaled duration feeds both.
 */
#include "game/attacks/bullets/fromToBullet/CurvedFromToBullet.h"

#include "game/attacks/bullets/core/state/State.h"
#include "game/attacks/bullets/fromToBullet/curved/state/CurvedViewAnimator.h"
#include "game/attacks/bullets/fromToBullet/plain/state/FromToPhysicsProcessor.h"

namespace attacks::bullets::fromToBullet {

using core::state::State;
using curved::state::CurvedViewAnimator;
using plain::state::FromToPhysicsProcessor;

engine::SceneObject& CurvedFromToBullet::NewInstance(const data::PositionData& from, const data::PositionData& to,
                                                     float speedScale) {
    // Stored before the cloning, so that the copy has it when its Alive state is built.
    _speedScale = speedScale;
    return CloneFlying(from.position + Lead(from, to), to.position);
}

std::unique_ptr<core::state::IState> CurvedFromToBullet::Alive(core::state::StatesHolder& statesHolder) {
    // The arc and the flight take the same time; the flight ends the state as the arc lands.
    float flightDuration = duration * _speedScale;
    // The scale stretches time, not speed: with duration 1, a _speedScale of 2 gives a 2 s flight
    // at half the speed, and 0.5 gives a 0.5 s flight at double.
    return std::make_unique<State>(
        statesHolder,
        std::make_unique<CurvedViewAnimator>(collider2d, maxHeight, flightDuration, heightToAttack, spriteTransform,
                                             shadowTransform, minShadowScale, bulletHeight),
        std::make_unique<FromToPhysicsProcessor>(Object(), _from, _to, flightDuration, tween::Ease::Linear));
}

}  // namespace attacks::bullets::fromToBullet
