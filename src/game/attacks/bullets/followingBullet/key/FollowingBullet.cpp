/*
 * Supplies the first two stages of the bullet's life: an appearance driven only by a view
 * animator, then a pursuit driven only by a physics processor. Both stages leave the other slot
 * empty, and the pursuit works on the player found in OnCreate.
 */
#include "game/attacks/bullets/followingBullet/key/FollowingBullet.h"

#include "engine/World.h"
#include "game/attacks/bullets/core/state/State.h"
#include "game/attacks/bullets/core/state/processors/common/impl/AppearScaleAlphaViewAnimator.h"

namespace attacks::bullets::followingBullet::key {

using core::state::State;
using core::state::processors::common::impl::AppearScaleAlphaViewAnimator;

engine::SceneObject& FollowingBullet::NewInstance(const data::PositionData& targetPosition) {
    return CloneOnto(targetPosition);
}

void FollowingBullet::OnCreate() {
    // Must come before the base call, which builds the chains: Alive passes _player to its
    // processor there, and an empty reference would make that processor destroy the bullet on its
    // first update.
    _player = GetWorld().FindWithTag("Player");
    PositionBullet::OnCreate();
}

// The final true lets the animator end this state once the sprite has appeared; nothing else here
// would.
std::unique_ptr<core::state::IState> FollowingBullet::Initializing(core::state::StatesHolder& statesHolder) {
    return std::make_unique<State>(
        statesHolder,
        std::make_unique<AppearScaleAlphaViewAnimator>(bulletSpriteRenderer, shadowSpriteRenderer, spriteTransform,
                                                       shadowTransform, appearDurationInSec, true),
        nullptr);
}

std::unique_ptr<core::state::IState> FollowingBullet::Alive(core::state::StatesHolder& statesHolder) {
    return std::make_unique<State>(statesHolder, nullptr,
                                   std::make_unique<state::FollowingPhysicsProcessor>(direction, *this, _player));
}

}  // namespace attacks::bullets::followingBullet::key
