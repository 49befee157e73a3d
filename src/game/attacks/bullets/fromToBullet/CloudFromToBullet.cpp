/*
 * Sends a cloud from just ahead of its origin to the target, then lets it drift on while it fades.
 * Alive pairs the appearance with the drift, and Destroying carries the motion past the target at
 * a speed taken from that drift, so the cloud does not seem to stop between the two.
 */
#include "game/attacks/bullets/fromToBullet/CloudFromToBullet.h"

#include "game/attacks/bullets/core/state/State.h"
#include "game/attacks/bullets/core/state/processors/common/impl/AppearScaleAlphaViewAnimator.h"
#include "game/attacks/bullets/fromToBullet/plain/state/FromToPhysicsProcessor.h"

namespace attacks::bullets::fromToBullet {

using core::state::State;
using core::state::processors::common::impl::AppearScaleAlphaViewAnimator;
using plain::state::FromToPhysicsProcessor;

engine::SceneObject& CloudFromToBullet::NewInstance(const data::PositionData& from, const data::PositionData& to,
                                                    float speedScale) {
    _speedScale = speedScale;
    return CloneFlying(from.position + Lead(from, to), to.position);
}

std::unique_ptr<core::state::IState> CloudFromToBullet::Alive(core::state::StatesHolder& statesHolder) {
    // It has fully appeared half-way in; the drift decides when the state ends.
    return std::make_unique<State>(
        statesHolder,
        std::make_unique<AppearScaleAlphaViewAnimator>(bulletSpriteRenderer, nullptr, spriteTransform, nullptr,
                                                       duration * 0.5f, false),
        std::make_unique<FromToPhysicsProcessor>(Object(), _from, _to, duration, ease));
}

std::unique_ptr<core::state::IState> CloudFromToBullet::Destroying(core::state::StatesHolder& statesHolder) {
    // The distance keeps the average speed of the drift in: a shot 4 units long with duration 1
    // moves at 4 units a second, so a destroyingDuration of 0.5 gives 2 more units. The division
    // needs a duration other than 0.
    return FlyingOnWhileFading(statesHolder, bulletSpriteRenderer, nullptr, nullptr, destroyingDuration,
                               destroyingDuration * ShotLength() / duration, destroyingDuration);
}

}  // namespace attacks::bullets::fromToBullet
