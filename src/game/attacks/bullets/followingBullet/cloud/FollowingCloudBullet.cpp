/*
 * Builds the two endings of the cloud as chains of states, one for reaching the player and one for
 * being ended by force. Each chain turns the collider off as its first state starts and closes
 * with a destroyed state. They differ in when the ending is announced: at the contact itself, or
 * only after the fade.
 */
#include "game/attacks/bullets/followingBullet/cloud/FollowingCloudBullet.h"

#include <algorithm>
#include <vector>

#include "game/attacks/bullets/core/state/State.h"
#include "game/attacks/bullets/core/state/processors/common/impl/DisappearScaleAlphaViewAnimator.h"
#include "game/attacks/bullets/followingBullet/cloud/state/CloudFlashViewAnimator.h"
#include "game/attacks/bullets/followingBullet/cloud/state/TransformAttachPhysicsProcessor.h"

namespace attacks::bullets::followingBullet::cloud {

using core::state::State;
using core::state::StatesHolder;
using core::state::processors::common::impl::DisappearScaleAlphaViewAnimator;

engine::SceneObject& FollowingCloudBullet::NewInstance(const data::PositionData& targetPosition) {
    // Set on this object before CloneOnto is called, so the new cloud begins with its lightning at
    // zero alpha; any authored tint gives way to white.
    if (flashSpriteRenderer) flashSpriteRenderer->color = {1, 1, 1, 0};
    return CloneOnto(targetPosition);
}

void FollowingCloudBullet::DisableCollider() {
    if (collider2d) collider2d->SetEnabled(false);
}

std::unique_ptr<core::state::IStatesHolder> FollowingCloudBullet::BuildOnCollideStatesHolder() {
    auto holder = std::make_unique<StatesHolder>();
    // On the player: it hurts once (the contact itself), then only flashes.
    auto damagePlayer = std::make_unique<State>(
        *holder,
        std::make_unique<state::CloudFlashViewAnimator>(
            flashSpriteRenderer, spriteTransform, deathDurationInSec,
            [this] { return calmFlashes ? std::max(flashPeriodInSec, CalmFlashPeriodInSec) : flashPeriodInSec; }),
        std::make_unique<state::TransformAttachPhysicsProcessor>(engine::Ref<engine::SceneObject>(Object()),
                                                                 _player, deathDurationInSec));
    // Announced at the start, so listeners need not wait out `deathDurationInSec`; the destroyed
    // state below therefore gets no callback.
    damagePlayer->OnStart([this] {
        DisableCollider();
        NotifyCollideDestroyed();
    });
    std::vector<std::unique_ptr<core::state::IState>> states;
    states.push_back(std::move(damagePlayer));
    states.push_back(Destroyed(*holder, nullptr));
    holder->Init(std::move(states));
    return holder;
}

std::unique_ptr<core::state::IStatesHolder> FollowingCloudBullet::BuildOnForceDestroyStatesHolder() {
    auto holder = std::make_unique<StatesHolder>();
    // No processor is needed here, as the animator ends the state itself.
    auto disappear = std::make_unique<State>(
        *holder,
        std::make_unique<DisappearScaleAlphaViewAnimator>(bulletSpriteRenderer, shadowSpriteRenderer, deathDurationInSec,
                                                          spriteTransform, shadowTransform, tween::Ease::Linear),
        nullptr);
    disappear->OnStart([this] { DisableCollider(); });
    std::vector<std::unique_ptr<core::state::IState>> states;
    states.push_back(std::move(disappear));
    states.push_back(Destroyed(*holder, [this] { NotifyForceDestroyed(); }));
    holder->Init(std::move(states));
    return holder;
}

}  // namespace attacks::bullets::followingBullet::cloud
