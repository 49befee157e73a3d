/*
 * Offers each load to the curtain first, and loads directly if it declines.
 */
#include "game/common/SceneLoading.h"

#include "engine/World.h"

namespace common {

void SceneLoading::Load(engine::World& world, const std::string& scene) {
    if (_curtain && _curtain(scene)) return;
    world.Scenes().Load(scene);
}

}  // namespace common
