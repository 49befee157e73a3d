#include "game/attacks/bullets/fallingBullet/bouncing/BouncingBullet.h"

#include "game/attacks/bullets/core/state/State.h"
#include "game/attacks/bullets/core/state/processors/common/impl/AppearScaleAlphaViewAnimator.h"
#include "game/attacks/bullets/fallingBullet/spikes/state/FallingViewAnimator.h"

namespace attacks::bullets::fallingBullet::bouncing {

using core::state::State;
using core::state::processors::common::impl::AppearScaleAlphaViewAnimator;
using spikes::state::FallingViewAnimator;

engine::SceneObject& BouncingBullet::NewInstance(const data::PositionData& targetPosition) {
    if (shadowTransform) maxShadowScale = shadowTransform->GetTransform().LocalScale().x;
    if (collider2d) collider2d->SetEnabled(false);
    return CloneOnto(targetPosition);
}

std::unique_ptr<core::state::IState> BouncingBullet::Initializing(core::state::StatesHolder& statesHolder) {
    float highShadow = maxShadowScale * minShadowScale;
    if (shadowTransform) shadowTransform->GetTransform().SetLocalScale({highShadow, highShadow, highShadow});
    auto appearing = std::make_unique<State>(
        statesHolder,
        std::make_unique<AppearScaleAlphaViewAnimator>(bulletSpriteRenderer, shadowSpriteRenderer, spriteTransform,
                                                       shadowTransform, appearDurationInSec, true),
        nullptr);
    // The warning lasts until a third of the way down.
    appearing->OnStart([this] {
        Warn(warningCircle, Position(), appearDurationInSec + fallingDurationInSec / 3, warningCircleColor);
    });
    return appearing;
}

std::unique_ptr<core::state::IState> BouncingBullet::Alive(core::state::StatesHolder& statesHolder) {
    return std::make_unique<State>(
        statesHolder,
        std::make_unique<FallingViewAnimator>(spriteTransform, shadowTransform, minShadowScale * maxShadowScale,
                                              maxShadowScale, heightToAttack, collider2d, fallingDurationInSec,
                                              animationCurve, true),
        nullptr);
}

}  // namespace attacks::bullets::fallingBullet::bouncing
