/*
 * Watches the components the world creates and switches storm clouds to calmer flashing as they
 * appear.
 */
#include "game/battle/CalmFlashes.h"

#include "engine/World.h"
#include "game/attacks/bullets/followingBullet/cloud/FollowingCloudBullet.h"
#include "game/preferences/OptionsPrefs.h"

namespace battle {

void CalmFlashes::Start() {
    if (!preferences::OptionsPrefs::IsReducedFlashing()) return;
    GetWorld().ObserveComponentCreated().Subscribe([](engine::Component* component) {
        // The stream carries components of other types too; the cast yields null for those.
        if (auto* cloud = dynamic_cast<attacks::bullets::followingBullet::cloud::FollowingCloudBullet*>(component))
            cloud->calmFlashes = true;
    }).AddTo(*_subscriptions);
}

}  // namespace battle
