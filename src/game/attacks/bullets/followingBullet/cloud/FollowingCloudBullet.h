#pragma once

#include "engine/Collider.h"
#include "engine/Ref.h"
#include "engine/SpriteRenderer.h"
#include "game/attacks/bullets/followingBullet/key/FollowingBullet.h"

namespace attacks::bullets::followingBullet::cloud {

// A storm cloud that appears on a cell and creeps after the player like the key.
// When it reaches the player it clings to it for `deathDurationInSec`, flashing
// lightning and sinking, then vanishes; ended by force, it shrinks and fades away.
class FollowingCloudBullet : public engine::Cloneable<FollowingCloudBullet, key::FollowingBullet> {
public:
    engine::Ref<engine::SpriteRenderer> flashSpriteRenderer;  // the lightning
    engine::Ref<engine::Collider> collider2d;
    float deathDurationInSec = 1;
    // One blink of the lightning: on and off again.
    float flashPeriodInSec = 0.25f;
    // For a player who asked for calm flashes the lightning blinks no quicker than this,
    // turning from brighter to darker at most three times a second.
    static constexpr float CalmFlashPeriodInSec = 0.7f;
    bool calmFlashes = false;

    // The lightning starts unseen.
    engine::SceneObject& NewInstance(const data::PositionData& targetPosition) override;

protected:
    std::unique_ptr<core::state::IStatesHolder> BuildOnCollideStatesHolder() override;
    std::unique_ptr<core::state::IStatesHolder> BuildOnForceDestroyStatesHolder() override;

private:
    void DisableCollider();
};

}  // namespace attacks::bullets::followingBullet::cloud
