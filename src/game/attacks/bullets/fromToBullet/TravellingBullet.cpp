/*
 * Supplies the steps that the travelling bullets build on: working out the lead, cloning a
 * template with its shot written in, and the last flight past the target. The points stored by
 * CloneFlying are what the clone's states later read, so they tie the firing call to the flight.
 */
#include "game/attacks/bullets/fromToBullet/TravellingBullet.h"

#include "engine/World.h"
#include "game/attacks/bullets/AttackMaker.h"
#include "game/attacks/bullets/core/state/State.h"
#include "game/attacks/bullets/core/state/processors/common/impl/DisappearAlphaViewAnimator.h"
#include "game/attacks/bullets/fromToBullet/plain/state/FromToPhysicsProcessor.h"

namespace attacks::bullets::fromToBullet {

using core::state::State;
using core::state::processors::common::impl::DisappearAlphaViewAnimator;
using plain::state::FromToPhysicsProcessor;

// Overwrites the points of the previous shot in the template. A subclass must store its own values
// for the shot before calling this, as the clone is made here.
engine::SceneObject& TravellingBullet::CloneFlying(engine::Vec2 from, engine::Vec2 to) {
    _from = from;
    _to = to;
    return GetWorld().Clone(Object());
}

engine::Vec2 TravellingBullet::Lead(const data::PositionData& from, const data::PositionData& to) {
    return AttackMaker::CalculateOffset(from.position, to.position, AttackMaker::DefaultOffset);
}

// The flight starts at _to, so it joins on to a shot that has just arrived there. Its direction
// comes from the position of _to relative to the origin, not from _from.
std::unique_ptr<core::state::IState> TravellingBullet::FlyingOnWhileFading(
    core::state::StatesHolder& statesHolder, engine::Ref<engine::SpriteRenderer> bulletSprite,
    engine::Ref<engine::SpriteRenderer> shadowSprite, engine::Ref<engine::Collider> collider, float fadeDuration,
    float distance, float duration) {
    auto flyingOn = std::make_unique<State>(
        statesHolder,
        std::make_unique<DisappearAlphaViewAnimator>(std::move(bulletSprite), std::move(shadowSprite), fadeDuration),
        FromToPhysicsProcessor::Outward(Object(), _to, distance, duration));
    if (collider) {
        // The hook holds its own copy of the reference, because the parameter is gone once this
        // function returns. It tests it again because the state starts later than it is built.
        flyingOn->OnStart([collider] {
            if (collider) collider->SetEnabled(false);
        });
    }
    return flyingOn;
}

}  // namespace attacks::bullets::fromToBullet
