/*
 * Asks the world to destroy the bullet's scene object, and does nothing if the reference no longer
 * yields one.
 */
#include "game/attacks/bullets/core/state/processors/common/impl/DestroyPhysicsProcessor.h"

#include "engine/World.h"

namespace attacks::bullets::core::state::processors::common::impl {

void DestroyPhysicsProcessor::Start() {
    if (engine::SceneObject* bulletObject = _bulletObject.Get()) bulletObject->GetWorld().Destroy(*bulletObject);
}

}  // namespace attacks::bullets::core::state::processors::common::impl
