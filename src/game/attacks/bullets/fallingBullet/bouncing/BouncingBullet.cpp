/*
 * Supplies the shadow scale and timings for the shared fade-in and fall, the fall following the
 * authored curve.
 */
#include "game/attacks/bullets/fallingBullet/bouncing/BouncingBullet.h"

namespace attacks::bullets::fallingBullet::bouncing {

engine::SceneObject& BouncingBullet::NewInstance(const data::PositionData& targetPosition) {
    // Stored before the copy, so the clone's states can use it. Only x is read, which takes the
    // shadow as evenly scaled.
    if (shadowTransform) maxShadowScale = shadowTransform->GetTransform().LocalScale().x;
    return CloneFalling(targetPosition);
}

// With the defaults the ring stays for 0.5 + 1 / 3, about 0.83 seconds.
std::unique_ptr<core::state::IState> BouncingBullet::Initializing(core::state::StatesHolder& statesHolder) {
    // The warning lasts until a third of the way down.
    return AppearingHigh(statesHolder, maxShadowScale, appearDurationInSec,
                         appearDurationInSec + fallingDurationInSec / 3);
}

std::unique_ptr<core::state::IState> BouncingBullet::Alive(core::state::StatesHolder& statesHolder) {
    return Falling(statesHolder, minShadowScale * maxShadowScale, maxShadowScale, fallingDurationInSec,
                   animationCurve);
}

}  // namespace attacks::bullets::fallingBullet::bouncing
