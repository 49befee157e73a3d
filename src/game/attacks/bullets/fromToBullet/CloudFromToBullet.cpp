#include "game/attacks/bullets/fromToBullet/CloudFromToBullet.h"

#include "game/attacks/bullets/AttackMaker.h"
#include "game/attacks/bullets/core/state/State.h"
#include "game/attacks/bullets/core/state/processors/common/impl/AppearScaleAlphaViewAnimator.h"
#include "game/attacks/bullets/core/state/processors/common/impl/DisappearAlphaViewAnimator.h"
#include "game/attacks/bullets/fromToBullet/plain/state/FromToPhysicsProcessor.h"
#include "engine/World.h"

namespace attacks::bullets::fromToBullet {

using core::state::State;
using core::state::processors::common::impl::AppearScaleAlphaViewAnimator;
using core::state::processors::common::impl::DisappearAlphaViewAnimator;
using plain::state::FromToPhysicsProcessor;

engine::SceneObject& CloudFromToBullet::NewInstance(const data::PositionData& from, const data::PositionData& to,
                                                    float speedScale) {
    engine::Vec2 offset = AttackMaker::CalculateOffset(from.position, to.position, AttackMaker::DefaultOffset);
    _from = from.position + offset;
    _to = to.position;
    _speedScale = speedScale;
    return GetWorld().Clone(Object());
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
    float distance = destroyingDuration * engine::Vec2::Distance(_from, _to) / duration;
    return std::make_unique<State>(
        statesHolder, std::make_unique<DisappearAlphaViewAnimator>(bulletSpriteRenderer, nullptr, destroyingDuration),
        FromToPhysicsProcessor::Outward(Object(), _to, distance, destroyingDuration));
}

}  // namespace attacks::bullets::fromToBullet
