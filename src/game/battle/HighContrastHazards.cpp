/*
 * Dims the floor once, then restyles hurting objects as they are made. The sign of a hurting
 * object is a new collider whose own object is on one of the hurting layers.
 */
#include "game/battle/HighContrastHazards.h"

#include <algorithm>

#include "engine/Collider.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "game/preferences/OptionsPrefs.h"

namespace battle {

void HighContrastHazards::Start() {
    if (!preferences::OptionsPrefs::IsHighContrastBullets()) return;
    if (auto* shown = floor.Get()) shown->materialColor = floorTint;
    // A clone's components are made once its whole hierarchy stands, so its pictures are there.
    GetWorld().ObserveComponentCreated().Subscribe([this](engine::Component* component) {
        auto* collider = dynamic_cast<engine::Collider*>(component);
        // Only the collider's object is tested; pictures on its children are outlined whatever
        // their layer. A second collider repeats the same assignments, so nothing adds up.
        if (collider && hurtingLayers.Contains(collider->Object().layer)) Outline(collider->Object());
    }).AddTo(*_subscriptions);
}

void HighContrastHazards::Outline(engine::SceneObject& hazard) const {
    for (engine::SpriteRenderer* picture : hazard.GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        if (std::find(plainSprites.begin(), plainSprites.end(), picture->sprite.name) != plainSprites.end()) continue;
        picture->outlineColor = outlineColor;
        picture->outlineWidth = outlineWidthInPixels;
        picture->glow = glow;
    }
}

}  // namespace battle
