/*
 * Fires a straight shot whose picture grows on the way, then carries it on past the target as it
 * fades. NewInstance puts the points into the template and clones it; the clone's Alive state
 * pairs the growth with the flight, and Destroying continues from the target through the shared
 * onward flight.
 */
#include "game/attacks/bullets/fromToBullet/ScalingFromToBullet.h"

#include "game/attacks/bullets/core/state/State.h"
#include "game/attacks/bullets/core/state/processors/common/impl/ScaleViewAnimator.h"
#include "game/attacks/bullets/fromToBullet/plain/state/FromToPhysicsProcessor.h"

namespace attacks::bullets::fromToBullet {

using core::state::State;
using core::state::processors::common::impl::ScaleViewAnimator;
using plain::state::FromToPhysicsProcessor;

engine::SceneObject& ScalingFromToBullet::NewInstance(const data::PositionData& from, const data::PositionData& to,
                                                      float speedScale) {
    const engine::Vec2 lead = Lead(from, to);
    _speedScale = speedScale;
    // Both ends move by the same lead, so ShotLength() stays the distance between the two given
    // positions.
    return CloneFlying(from.position + lead, to.position + lead);
}

std::unique_ptr<core::state::IState> ScalingFromToBullet::Alive(core::state::StatesHolder& statesHolder) {
    // Growth and flight take the same time; whichever ends first ends the state.
    return std::make_unique<State>(
        statesHolder, std::make_unique<ScaleViewAnimator>(spriteTransform, shadowTransform, duration, true),
        std::make_unique<FromToPhysicsProcessor>(Object(), _from, _to, duration, tween::Ease::Linear));
}

// Keeps the speed of the flight: 6 units in a duration of 1.5 is 4 units a second, so a
// destroyingDuration of 0.5 carries it 2 units further. duration must not be zero.
std::unique_ptr<core::state::IState> ScalingFromToBullet::Destroying(core::state::StatesHolder& statesHolder) {
    return FlyingOnWhileFading(statesHolder, bulletSpriteRenderer, shadowSpriteRenderer, collider2d, destroyingDuration,
                               destroyingDuration * ShotLength() / duration, destroyingDuration);
}

}  // namespace attacks::bullets::fromToBullet
