#pragma once

#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "game/attacks/bullets/core/state/processors/core/adapters/PhysicsProcessorAdapter.h"
#include "rx/SubscriptionBag.h"

namespace attacks::bullets::followingBullet::cloud::state {

// Keeps the bullet on another object every frame for a span of game time, then ends its state.
class TransformAttachPhysicsProcessor : public core::state::processors::core::adapters::PhysicsProcessorAdapter {
public:
    // A gone `attachTo` leaves the bullet where it is until the span is over.
    TransformAttachPhysicsProcessor(engine::Ref<engine::SceneObject> bullet, engine::Ref<engine::SceneObject> attachTo,
                                    float timeInSec);

    void Start() override;
    void Update() override;
    void Finish() override;

private:
    engine::Ref<engine::SceneObject> _bullet;
    engine::Ref<engine::SceneObject> _attachTo;
    float _timeInSec;
    rx::SubscriptionBag _compositeDisposable;
};

}  // namespace attacks::bullets::followingBullet::cloud::state
