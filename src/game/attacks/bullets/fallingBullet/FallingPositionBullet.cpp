/*
 * Holds the first steps shared by bullets that fall onto a cell: copying the template with its
 * collider off, and a fade-in state whose start raises the landing ring. The fade-in has no
 * physics processor, so its view animator is what times it.
 */
#include "game/attacks/bullets/fallingBullet/FallingPositionBullet.h"

#include "game/attacks/bullets/core/state/processors/common/impl/AppearScaleAlphaViewAnimator.h"

namespace attacks::bullets::fallingBullet {

using core::state::State;
using core::state::processors::common::impl::AppearScaleAlphaViewAnimator;

engine::SceneObject& FallingPositionBullet::CloneFalling(const data::PositionData& targetPosition) {
    // Switched off on the template itself, before the copy is made, and it is left off there
    // afterwards.
    if (collider2d) collider2d->SetEnabled(false);
    return CloneOnto(targetPosition);
}

std::unique_ptr<core::state::IState> FallingPositionBullet::AppearingHigh(core::state::StatesHolder& statesHolder,
                                                                          float landedShadowScale,
                                                                          float appearDurationInSec,
                                                                          float warningDurationInSec) {
    // A landed scale of 2 with the default 0.3 gives 0.6 on all three axes, set while the state is
    // being built.
    float highShadow = landedShadowScale * minShadowScale;
    if (shadowTransform) shadowTransform->GetTransform().SetLocalScale({highShadow, highShadow, highShadow});
    auto appearing = std::make_unique<State>(
        statesHolder,
        std::make_unique<AppearScaleAlphaViewAnimator>(bulletSpriteRenderer, shadowSpriteRenderer, spriteTransform,
                                                       shadowTransform, appearDurationInSec, true),
        nullptr);
    // Waits for the state to start, so the ring goes up where the bullet is at that moment.
    appearing->OnStart([this, warningDurationInSec] {
        Warn(warningCircle, Position(), warningDurationInSec, warningCircleColor);
    });
    return appearing;
}

}  // namespace attacks::bullets::fallingBullet
