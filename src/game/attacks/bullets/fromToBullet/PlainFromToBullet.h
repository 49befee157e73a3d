#pragma once

#include "game/attacks/bullets/fromToBullet/TravellingBullet.h"
#include "engine/Collider.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Vector.h"

namespace attacks::bullets::fromToBullet {

// The plain shot, the boss's and the player's: a straight flight, optionally
// turned along its way; past its target it flies on outward while fading, and
// its first contact ends it.
class PlainFromToBullet : public engine::Cloneable<PlainFromToBullet, TravellingBullet> {
public:
    bool rotateByDirection = false;
    engine::Ref<engine::SpriteRenderer> bulletSpriteRenderer;
    engine::Ref<engine::SpriteRenderer> shadowSpriteRenderer;
    engine::Ref<engine::SceneObject> spriteTransform;
    engine::Ref<engine::Collider> collider2d;  // may be null
    float duration = 1;
    float destroyingDuration = 0.5f;

    // `speedScale` multiplies the flight time and the fade time.
    engine::SceneObject& NewInstance(const data::PositionData& from, const data::PositionData& to,
                                     float speedScale) override;

protected:
    std::unique_ptr<core::state::IState> Alive(core::state::StatesHolder& statesHolder) override;
    std::unique_ptr<core::state::IState> Destroying(core::state::StatesHolder& statesHolder) override;

private:
    float _speedScale = 1;
};

}  // namespace attacks::bullets::fromToBullet
