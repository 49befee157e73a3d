#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "engine/LayerMask.h"
#include "engine/Ref.h"
#include "engine/SpriteRenderer.h"
#include "rx/SubscriptionBag.h"

namespace battle {

// The player's high-contrast bullets: with the option on as a battle starts, the
// arena's floor dims and everything made on a hurting layer from then on is drawn
// brighter inside a dark outline, so a bullet stands out from whatever lies behind it.
class HighContrastHazards : public engine::Cloneable<HighContrastHazards> {
public:
    engine::Ref<engine::SpriteRenderer> floor;
    // The layers of what costs the player a hit point when it touches it.
    engine::LayerMask hurtingLayers;
    // Pictures of a hurting thing left as they are: its shadow on the floor hurts nothing.
    std::vector<std::string> plainSprites;
    engine::Color floorTint{0.5f, 0.5f, 0.56f, 1};
    engine::Color outlineColor{0.03f, 0.02f, 0.08f, 1};
    float outlineWidthInPixels = 3;
    // How much brighter a hurting picture is drawn: a bright core inside the dark outline.
    float glow = 0.6f;

protected:
    void Start() override;
    void OnDestroyed() override { _subscriptions->Dispose(); }

private:
    void Outline(engine::SceneObject& hazard) const;

    engine::Fresh<rx::SubscriptionBag> _subscriptions;
};

}  // namespace battle
