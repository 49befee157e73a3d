#pragma once

#include "game/attacks/bullets/core/state/processors/core/adapters/PhysicsProcessorAdapter.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace attacks::bullets::core::state::processors::common::impl {

// Ends a bullet: its scene object goes at the end of the frame, so whatever the
// state announces at its start still reaches a living bullet.
class DestroyPhysicsProcessor : public core::adapters::PhysicsProcessorAdapter {
public:
    explicit DestroyPhysicsProcessor(engine::Ref<engine::SceneObject> bulletObject)
        : _bulletObject(std::move(bulletObject)) {}

    void Start() override;

private:
    engine::Ref<engine::SceneObject> _bulletObject;
};

}  // namespace attacks::bullets::core::state::processors::common::impl
