#pragma once

#include <memory>

#include "game/attacks/bullets/core/state/processors/core/adapters/PhysicsProcessorAdapter.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Vector.h"
#include "tween/Ease.h"
#include "tween/Tween.h"

namespace attacks::bullets::fromToBullet::plain::state {

// A flight of the bullet from one point of the plane to another; arriving ends the state.
class FromToPhysicsProcessor : public core::state::processors::core::adapters::PhysicsProcessorAdapter {
public:
    FromToPhysicsProcessor(engine::Ref<engine::SceneObject> bulletObject, engine::Vec2 from, engine::Vec2 to,
                           float duration, tween::Ease ease);

    // The flight a bullet makes after its target, going on away from the centre:
    // `distance` units in `duration`, linear. A target at the centre gives no direction.
    static std::unique_ptr<FromToPhysicsProcessor> Outward(engine::Ref<engine::SceneObject> bulletObject,
                                                           engine::Vec2 to, float distance, float duration);

    void Start() override;
    // Stops the flight where it is.
    void Finish() override;

private:
    engine::Ref<engine::SceneObject> _bulletObject;
    engine::Vec2 _from;
    engine::Vec2 _to;
    float _duration;
    tween::Ease _ease;
    tween::Tween _flight;
};

}  // namespace attacks::bullets::fromToBullet::plain::state
