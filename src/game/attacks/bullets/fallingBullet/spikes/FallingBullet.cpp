#include "game/attacks/bullets/fallingBullet/spikes/FallingBullet.h"

#include "game/attacks/bullets/core/state/State.h"
#include "game/attacks/bullets/core/state/processors/common/impl/AppearScaleAlphaViewAnimator.h"
#include "game/attacks/bullets/core/state/processors/common/impl/DisappearScaleAlphaViewAnimator.h"
#include "game/attacks/bullets/fallingBullet/spikes/state/FallingViewAnimator.h"

namespace attacks::bullets::fallingBullet::spikes {

using core::state::State;
using core::state::processors::common::impl::AppearScaleAlphaViewAnimator;
using core::state::processors::common::impl::DisappearScaleAlphaViewAnimator;
using state::FallingViewAnimator;

engine::SceneObject& FallingBullet::NewInstance(const data::PositionData& targetPosition) {
    if (shadowTransform) maxShadowScale = shadowTransform->GetTransform().LocalScale().x;
    if (collider2d) collider2d->SetEnabled(false);
    return CloneOnto(targetPosition);
}

std::unique_ptr<core::state::IState> FallingBullet::Initializing(core::state::StatesHolder& statesHolder) {
    // The shadow of a thing high above.
    float highShadow = maxShadowScale * minShadowScale;
    if (shadowTransform) shadowTransform->GetTransform().SetLocalScale({highShadow, highShadow, highShadow});
    auto appearing = std::make_unique<State>(
        statesHolder,
        std::make_unique<AppearScaleAlphaViewAnimator>(bulletSpriteRenderer, shadowSpriteRenderer, spriteTransform,
                                                       shadowTransform, appearDurationInSec, true),
        nullptr);
    appearing->OnStart([this] { Warn(warningCircle, Position(), warningDuration, warningCircleColor); });
    return appearing;
}

std::unique_ptr<core::state::IState> FallingBullet::Alive(core::state::StatesHolder& statesHolder) {
    return std::make_unique<State>(
        statesHolder,
        std::make_unique<FallingViewAnimator>(spriteTransform, shadowTransform, minShadowScale * maxShadowScale,
                                              maxShadowScale, heightToAttack, collider2d, fallingDurationInSec,
                                              tween::Ease::InExpo, true),
        nullptr);
}

std::unique_ptr<core::state::IState> FallingBullet::Destroying(core::state::StatesHolder& statesHolder) {
    auto vanishing = std::make_unique<State>(
        statesHolder,
        std::make_unique<DisappearScaleAlphaViewAnimator>(bulletSpriteRenderer, shadowSpriteRenderer,
                                                          waitingBeforeDestroyDurationInSec, spriteTransform,
                                                          shadowTransform, tween::Ease::InCubic),
        nullptr);
    vanishing->OnStart([collider = collider2d] {
        if (collider) collider->SetEnabled(false);
    });
    return vanishing;
}

}  // namespace attacks::bullets::fallingBullet::spikes
