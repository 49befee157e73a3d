#include "game/attacks/bullets/fromToBullet/ScalingFromToBullet.h"

#include "game/attacks/bullets/AttackMaker.h"
#include "game/attacks/bullets/core/state/State.h"
#include "game/attacks/bullets/core/state/processors/common/impl/DisappearAlphaViewAnimator.h"
#include "game/attacks/bullets/core/state/processors/common/impl/ScaleViewAnimator.h"
#include "game/attacks/bullets/fromToBullet/plain/state/FromToPhysicsProcessor.h"
#include "engine/World.h"

namespace attacks::bullets::fromToBullet {

using core::state::State;
using core::state::processors::common::impl::DisappearAlphaViewAnimator;
using core::state::processors::common::impl::ScaleViewAnimator;
using plain::state::FromToPhysicsProcessor;

engine::SceneObject& ScalingFromToBullet::NewInstance(const data::PositionData& from, const data::PositionData& to,
                                                      float speedScale) {
    engine::Vec2 offset = AttackMaker::CalculateOffset(from.position, to.position, AttackMaker::DefaultOffset);
    _from = from.position + offset;
    _to = to.position + offset;
    _speedScale = speedScale;
    return GetWorld().Clone(Object());
}

std::unique_ptr<core::state::IState> ScalingFromToBullet::Alive(core::state::StatesHolder& statesHolder) {
    // Growth and flight take the same time; whichever ends first ends the state.
    return std::make_unique<State>(
        statesHolder, std::make_unique<ScaleViewAnimator>(spriteTransform, shadowTransform, duration, true),
        std::make_unique<FromToPhysicsProcessor>(Object(), _from, _to, duration, tween::Ease::Linear));
}

std::unique_ptr<core::state::IState> ScalingFromToBullet::Destroying(core::state::StatesHolder& statesHolder) {
    float distance = destroyingDuration * engine::Vec2::Distance(_from, _to) / duration;
    auto destroying = std::make_unique<State>(
        statesHolder,
        std::make_unique<DisappearAlphaViewAnimator>(bulletSpriteRenderer, shadowSpriteRenderer, destroyingDuration),
        FromToPhysicsProcessor::Outward(Object(), _to, distance, destroyingDuration));
    destroying->OnStart([this] {
        if (collider2d) collider2d->SetEnabled(false);
    });
    return destroying;
}

}  // namespace attacks::bullets::fromToBullet
