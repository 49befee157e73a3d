/*
 * Raises a bullet into view near the place it is fired from, holds it, sends it straight to its
 * target and lets it fade while going on outward. NewInstance fixes the points and the time scale
 * in the template before cloning, and the three state builders read them in the clone. Each
 * builder divides by the scale, so it must not be zero; a larger one makes the whole sequence
 * quicker.
 */
#include "game/attacks/bullets/fromToBullet/ShieldFromToBullet.h"

#include "game/attacks/bullets/core/state/State.h"
#include "game/attacks/bullets/core/state/processors/common/impl/DelayedPhysicsProcessor.h"
#include "game/attacks/bullets/fromToBullet/plain/state/FromToPhysicsProcessor.h"
#include "game/attacks/bullets/fromToBullet/shield/state/AppearYViewAnimator.h"

namespace attacks::bullets::fromToBullet {

using core::state::State;
using core::state::processors::common::impl::DelayedPhysicsProcessor;
using plain::state::FromToPhysicsProcessor;
using shield::state::AppearYViewAnimator;

// The start takes twice the lead and the end takes it once, so the flight is half a unit shorter
// than the distance between the positions: from (0, 0) to (3, 0) it runs from (1, 0) to (3.5, 0),
// 2.5 units.
engine::SceneObject& ShieldFromToBullet::NewInstance(const data::PositionData& from, const data::PositionData& to,
                                                     float speedScale) {
    const engine::Vec2 lead = Lead(from, to);
    _speedScale = speedScale;
    // It rises a whole unit out from where it is fired.
    return CloneFlying(from.position + lead * 2, to.position + lead);
}

// With appearDuration 1 and scale 2 the picture rises for 0.25 seconds and the state lasts 0.5.
// The delay ends the state, since the view animator never does.
std::unique_ptr<core::state::IState> ShieldFromToBullet::Initializing(core::state::StatesHolder& statesHolder) {
    // It rises in the first half of its appearance and holds still in the second.
    auto initializing = std::make_unique<State>(
        statesHolder,
        std::make_unique<AppearYViewAnimator>(bulletSpriteRenderer, shadowSpriteRenderer, spriteTransform, fromY,
                                              appearDuration * 0.5f / _speedScale),
        std::make_unique<DelayedPhysicsProcessor>(appearDuration / _speedScale));
    // The animator moves only the picture's local position and the delay is not given the bullet,
    // so the bullet itself is placed here.
    initializing->OnStart([this] { GetTransform().SetPosition(_from); });
    return initializing;
}

std::unique_ptr<core::state::IState> ShieldFromToBullet::Alive(core::state::StatesHolder& statesHolder) {
    return std::make_unique<State>(
        statesHolder, nullptr,
        std::make_unique<FromToPhysicsProcessor>(Object(), _from, _to, moveDuration / _speedScale,
                                                 tween::Ease::Linear));
}

// Time and distance are both divided by the scale, so the onward speed is ShotLength() /
// moveDuration whatever the scale. For 2.5 units, moveDuration 1, destroyingDuration 0.5 and scale
// 2 it goes 0.625 units in 0.25 seconds.
std::unique_ptr<core::state::IState> ShieldFromToBullet::Destroying(core::state::StatesHolder& statesHolder) {
    const float onwardDuration = destroyingDuration / _speedScale;
    return FlyingOnWhileFading(statesHolder, bulletSpriteRenderer, shadowSpriteRenderer, collider2d, onwardDuration,
                               destroyingDuration * ShotLength() / moveDuration / _speedScale, onwardDuration);
}

}  // namespace attacks::bullets::fromToBullet
