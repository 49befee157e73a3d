#pragma once

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "game/attacks/bullets/core/state/processors/core/adapters/PhysicsProcessorAdapter.h"
#include "game/data/PositionData.h"
#include "tween/Tween.h"

namespace attacks::bullets::rotatingBullet::spikes::state {

// Carries the bullet the short way around the ring from one cell to another
// over `durationInSec`. Its end does not end the state.
class RotatingPhysicsProcessor : public core::state::processors::core::adapters::PhysicsProcessorAdapter {
public:
    RotatingPhysicsProcessor(engine::Ref<engine::SceneObject> bullet, data::PositionData from, data::PositionData to,
                             float durationInSec);

    void Start() override;
    void Finish() override;

    // Degrees in (-180, 180] from the ring direction of one angle to that of another, counter-clockwise positive.
    static float SignedTurn(int fromAngle, int toAngle);

private:
    void Place(engine::Vec2 point);

    engine::Ref<engine::SceneObject> _bullet;
    data::PositionData _from;
    data::PositionData _to;
    float _durationInSec;
    tween::Tween _tween;
};

}  // namespace attacks::bullets::rotatingBullet::spikes::state
