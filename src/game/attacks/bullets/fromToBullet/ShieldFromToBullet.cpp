#include "game/attacks/bullets/fromToBullet/ShieldFromToBullet.h"

#include "game/attacks/bullets/AttackMaker.h"
#include "game/attacks/bullets/core/state/State.h"
#include "game/attacks/bullets/core/state/processors/common/impl/DelayedPhysicsProcessor.h"
#include "game/attacks/bullets/core/state/processors/common/impl/DisappearAlphaViewAnimator.h"
#include "game/attacks/bullets/fromToBullet/plain/state/FromToPhysicsProcessor.h"
#include "game/attacks/bullets/fromToBullet/shield/state/AppearYViewAnimator.h"
#include "engine/World.h"

namespace attacks::bullets::fromToBullet {

using core::state::State;
using core::state::processors::common::impl::DelayedPhysicsProcessor;
using core::state::processors::common::impl::DisappearAlphaViewAnimator;
using plain::state::FromToPhysicsProcessor;
using shield::state::AppearYViewAnimator;

engine::SceneObject& ShieldFromToBullet::NewInstance(const data::PositionData& from, const data::PositionData& to,
                                                     float speedScale) {
    engine::Vec2 offset = AttackMaker::CalculateOffset(from.position, to.position, AttackMaker::DefaultOffset);
    // It rises a whole unit out from where it is fired.
    _from = from.position + offset * 2;
    _to = to.position + offset;
    _speedScale = speedScale;
    return GetWorld().Clone(Object());
}

std::unique_ptr<core::state::IState> ShieldFromToBullet::Initializing(core::state::StatesHolder& statesHolder) {
    // It rises in the first half of its appearance and holds still in the second.
    auto initializing = std::make_unique<State>(
        statesHolder,
        std::make_unique<AppearYViewAnimator>(bulletSpriteRenderer, shadowSpriteRenderer, spriteTransform, fromY,
                                              appearDuration * 0.5f / _speedScale),
        std::make_unique<DelayedPhysicsProcessor>(appearDuration / _speedScale));
    initializing->OnStart([this] { GetTransform().SetPosition(_from); });
    return initializing;
}

std::unique_ptr<core::state::IState> ShieldFromToBullet::Alive(core::state::StatesHolder& statesHolder) {
    return std::make_unique<State>(
        statesHolder, nullptr,
        std::make_unique<FromToPhysicsProcessor>(Object(), _from, _to, moveDuration / _speedScale,
                                                 tween::Ease::Linear));
}

std::unique_ptr<core::state::IState> ShieldFromToBullet::Destroying(core::state::StatesHolder& statesHolder) {
    float distance = destroyingDuration * engine::Vec2::Distance(_from, _to) / moveDuration / _speedScale;
    auto destroying = std::make_unique<State>(
        statesHolder,
        std::make_unique<DisappearAlphaViewAnimator>(bulletSpriteRenderer, shadowSpriteRenderer,
                                                     destroyingDuration / _speedScale),
        FromToPhysicsProcessor::Outward(Object(), _to, distance, destroyingDuration / _speedScale));
    destroying->OnStart([this] {
        if (collider2d) collider2d->SetEnabled(false);
    });
    return destroying;
}

}  // namespace attacks::bullets::fromToBullet
