#include "game/attacks/bullets/fromToBullet/PlainFromToBullet.h"

#include "game/attacks/bullets/AttackMaker.h"
#include "game/attacks/bullets/core/state/State.h"
#include "game/attacks/bullets/core/state/processors/common/impl/DisappearAlphaViewAnimator.h"
#include "game/attacks/bullets/fromToBullet/plain/state/DirectedViewAnimator.h"
#include "game/attacks/bullets/fromToBullet/plain/state/FromToPhysicsProcessor.h"
#include "engine/World.h"

namespace attacks::bullets::fromToBullet {

using core::state::State;
using core::state::processors::common::impl::DisappearAlphaViewAnimator;
using plain::state::DirectedViewAnimator;
using plain::state::FromToPhysicsProcessor;

engine::SceneObject& PlainFromToBullet::NewInstance(const data::PositionData& from, const data::PositionData& to,
                                                    float speedScale) {
    engine::Vec2 offset = AttackMaker::CalculateOffset(from.position, to.position, AttackMaker::DefaultOffset);
    _from = from.position + offset;
    _to = to.position + offset;
    _speedScale = speedScale;
    return GetWorld().Clone(Object());
}

std::unique_ptr<core::state::IState> PlainFromToBullet::Alive(core::state::StatesHolder& statesHolder) {
    std::unique_ptr<DirectedViewAnimator> directed;
    if (rotateByDirection) directed = std::make_unique<DirectedViewAnimator>(_from, _to, spriteTransform);
    return std::make_unique<State>(
        statesHolder, std::move(directed),
        std::make_unique<FromToPhysicsProcessor>(Object(), _from, _to, duration * _speedScale, tween::Ease::Linear));
}

std::unique_ptr<core::state::IState> PlainFromToBullet::Destroying(core::state::StatesHolder& statesHolder) {
    // On at the speed the flight would have had at speed scale 1.
    float distance = destroyingDuration * engine::Vec2::Distance(_from, _to) / duration;
    auto destroying = std::make_unique<State>(
        statesHolder,
        std::make_unique<DisappearAlphaViewAnimator>(bulletSpriteRenderer, shadowSpriteRenderer,
                                                     destroyingDuration * _speedScale),
        FromToPhysicsProcessor::Outward(Object(), _to, distance, destroyingDuration));
    // A bullet that missed can no longer hit.
    destroying->OnStart([this] {
        if (collider2d) collider2d->SetEnabled(false);
    });
    return destroying;
}

}  // namespace attacks::bullets::fromToBullet
