/*
 * Builds the three states of a blocking piece: a fall, a timed rest and a vanishing. The rest
 * takes the target cell in the far layer as it starts and the vanishing releases it in the same
 * layer, so the two calls have to stay matched. There is no fade-in, so the warning is raised
 * while the fall is being built.
 */
#include "game/attacks/bullets/fallingBullet/blockingPath/ArenaPartFallingBullet.h"

#include "game/attacks/bullets/core/state/processors/common/impl/DelayedPhysicsProcessor.h"
#include "game/attacks/bullets/core/state/processors/common/impl/DisappearScaleAlphaViewAnimator.h"
#include "game/common/FieldPositionHelper.h"

namespace attacks::bullets::fallingBullet::blockingPath {

using common::FieldLayer;
using common::FieldPositionHelper;
using core::state::State;
using core::state::processors::common::impl::DelayedPhysicsProcessor;
using core::state::processors::common::impl::DisappearScaleAlphaViewAnimator;

std::unique_ptr<core::state::IState> ArenaPartFallingBullet::Initializing(core::state::StatesHolder& statesHolder) {
    // The warning is up from the moment the piece is made.
    Warn(warningCircle, Position(), warningCircleDuration, warningCircleColor);
    // The landed scale is 1 whatever the shadow was authored with, so by default it grows from 0.3
    // to 1.
    return Falling(statesHolder, minShadowScale, 1, fallingDurationInSec, tween::Ease::InExpo);
}

std::unique_ptr<core::state::IState> ArenaPartFallingBullet::Alive(core::state::StatesHolder& statesHolder) {
    // With no view animator the picture stays as the fall left it.
    auto lying = std::make_unique<State>(statesHolder, nullptr, std::make_unique<DelayedPhysicsProcessor>(waitingInSec));
    // Taken when the rest starts, so this piece does not claim the cell while still in the air.
    lying->OnStart([this] { FieldPositionHelper::TakePosition(_targetPosition, FieldLayer::Far, *this); });
    return lying;
}

std::unique_ptr<core::state::IState> ArenaPartFallingBullet::Destroying(core::state::StatesHolder& statesHolder) {
    auto vanishing = std::make_unique<State>(
        statesHolder,
        std::make_unique<DisappearScaleAlphaViewAnimator>(bulletSpriteRenderer, shadowSpriteRenderer, destroyingInSec,
                                                          spriteTransform, shadowTransform, tween::Ease::InCubic),
        nullptr);
    vanishing->OnStart([this] {
        // Off as the fade begins, so the vanishing piece no longer hits.
        if (collider2d) collider2d->SetEnabled(false);
        // A newer blocker may have taken the cell meanwhile; its entry stays.
        FieldPositionHelper::ReleasePosition(_targetPosition, FieldLayer::Far, *this);
    });
    return vanishing;
}

}  // namespace attacks::bullets::fallingBullet::blockingPath
