/*
 * Launches a bomb that grows in flight and gives it a pulsing explosion for contacts. In both
 * states the view animator only shows something, and the physics processor sets the length: the
 * flight ends Alive, a delay ends the explosion.
 */
#include "game/attacks/bullets/fromToBullet/BombFromToBullet.h"

#include <vector>

#include "game/attacks/bullets/core/state/State.h"
#include "game/attacks/bullets/core/state/processors/common/impl/DelayedPhysicsProcessor.h"
#include "game/attacks/bullets/core/state/processors/common/impl/ScaleViewAnimator.h"
#include "game/attacks/bullets/fromToBullet/plain/state/FromToPhysicsProcessor.h"
#include "game/attacks/bullets/staticBullet/fire/state/EndlessScaleViewAnimator.h"

namespace attacks::bullets::fromToBullet {

using core::state::State;
using core::state::StatesHolder;
using core::state::processors::common::impl::DelayedPhysicsProcessor;
using core::state::processors::common::impl::ScaleViewAnimator;
using plain::state::FromToPhysicsProcessor;
using staticBullet::fire::state::EndlessScaleViewAnimator;

engine::SceneObject& BombFromToBullet::NewInstance(const data::PositionData& from, const data::PositionData& to,
                                                   float speedScale) {
    // The lead taken as a point: three quarters of a unit out from the centre.
    return CloneFlying(Lead(from, to) * 1.5f, to.position);
}

std::unique_ptr<core::state::IState> BombFromToBullet::Alive(core::state::StatesHolder& statesHolder) {
    // Growth and flight share one duration, but the false leaves ending the state to the flight.
    // OutCubic is fast at first and slow at the end: at half time the bomb has covered 1 - 0.5^3 =
    // 7/8 of the path.
    return std::make_unique<State>(
        statesHolder, std::make_unique<ScaleViewAnimator>(spriteTransform, shadowTransform, duration, false),
        std::make_unique<FromToPhysicsProcessor>(Object(), _from, _to, duration, tween::Ease::OutCubic));
}

std::unique_ptr<core::state::IStatesHolder> BombFromToBullet::BuildOnCollideStatesHolder() {
    auto holder = std::make_unique<StatesHolder>();
    // The shadow as authored, read now: by the time of a contact it has been scaled.
    float shadowStartScale = shadowTransform->GetTransform().LocalScale().x;
    // The pulse has no end of its own, so the delay cuts it off: 1 s at 0.25 s a step gives four
    // steps.
    auto explosion = std::make_unique<State>(
        *holder,
        std::make_unique<EndlessScaleViewAnimator>(spriteTransform, shadowTransform, ExplosionMinScale,
                                                   ExplosionMaxScale, shadowStartScale, ExplosionStepDurationInSec),
        std::make_unique<DelayedPhysicsProcessor>(ExplosionDurationInSec));
    // Announced as the explosion begins, not when it is over; that is why Destroyed below gets no
    // callback.
    explosion->OnStart([this] { NotifyCollideDestroyed(); });
    std::vector<std::unique_ptr<core::state::IState>> states;
    states.push_back(std::move(explosion));
    states.push_back(Destroyed(*holder, nullptr));
    holder->Init(std::move(states));
    return holder;
}

}  // namespace attacks::bullets::fromToBullet
