#pragma once

#include <memory>

#include "engine/Collider.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Vector.h"
#include "game/attacks/bullets/IFromToBullet.h"
#include "game/attacks/bullets/core/Bullet.h"
#include "game/data/PositionData.h"

namespace attacks::bullets::fromToBullet {

// What the travelling kinds share: writing the shot's points into the template
// before cloning it, and the flight on outward past the target while fading.
class TravellingBullet : public core::Bullet, public IFromToBullet {
protected:
    // The shot's points are written into the template and carried into the clone, which flies them.
    engine::SceneObject& CloneFlying(engine::Vec2 from, engine::Vec2 to);

    // Half a unit along the shot, from `from` towards `to`.
    static engine::Vec2 Lead(const data::PositionData& from, const data::PositionData& to);

    float ShotLength() const { return engine::Vec2::Distance(_from, _to); }

    // From the target on outward by `distance` in `duration`, linear, while the
    // pictures fade over `fadeDuration` (a shorter flight ends the fade early). A
    // collider given is disabled as it begins: a bullet that missed can no longer hit.
    std::unique_ptr<core::state::IState> FlyingOnWhileFading(core::state::StatesHolder& statesHolder,
                                                             engine::Ref<engine::SpriteRenderer> bulletSprite,
                                                             engine::Ref<engine::SpriteRenderer> shadowSprite,
                                                             engine::Ref<engine::Collider> collider,
                                                             float fadeDuration, float distance, float duration);
};

}  // namespace attacks::bullets::fromToBullet
