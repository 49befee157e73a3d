/*
 * Builds the three states of a spike: the shared fade-in, the shared fall with a sharp ease, and a
 * vanishing of its own that first turns the collider off. The shadow scale stored when a spike is
 * made feeds both the fade-in and the fall.
 */
#include "game/attacks/bullets/fallingBullet/spikes/FallingBullet.h"

#include "game/attacks/bullets/core/state/processors/common/impl/DisappearScaleAlphaViewAnimator.h"

namespace attacks::bullets::fallingBullet::spikes {

using core::state::State;
using core::state::processors::common::impl::DisappearScaleAlphaViewAnimator;

engine::SceneObject& FallingBullet::NewInstance(const data::PositionData& targetPosition) {
    // Must come before the copy, so the clone has the authored scale; only x is read.
    if (shadowTransform) maxShadowScale = shadowTransform->GetTransform().LocalScale().x;
    return CloneFalling(targetPosition);
}

// The ring's time counts from the start of the fade, so with the default durations it needs 1
// second to last until the landing.
std::unique_ptr<core::state::IState> FallingBullet::Initializing(core::state::StatesHolder& statesHolder) {
    return AppearingHigh(statesHolder, maxShadowScale, appearDurationInSec, warningDuration);
}

std::unique_ptr<core::state::IState> FallingBullet::Alive(core::state::StatesHolder& statesHolder) {
    // The top scale is the same product the fade-in sets: for an authored 2 and the default 0.3,
    // the shadow grows from 0.6 to 2.
    return Falling(statesHolder, minShadowScale * maxShadowScale, maxShadowScale, fallingDurationInSec,
                   tween::Ease::InExpo);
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
