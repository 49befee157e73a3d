#include "engine/Camera.h"

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace engine {

namespace {

Camera* FirstEnabledCamera(const Scene& scene) {
    for (auto& root : scene.Roots())
        for (Camera* camera : root->GetComponentsInChildren<Camera>())
            if (camera->IsActiveAndEnabled()) return camera;
    return nullptr;
}

}  // namespace

Camera* Camera::Main(World& world) {
    if (Camera* camera = FirstEnabledCamera(world.Scenes().Active())) return camera;
    return FirstEnabledCamera(world.Scenes().Kept());
}

Vec2 Camera::WorldToScreenPoint(Vec3 world, Vec2 screenSize) const {
    Vec2 centre = GetTransform().Position().xy();
    return (world.xy() - centre) * PixelsPerUnit(screenSize.y) + screenSize * 0.5f;
}

Vec2 Camera::ScreenToWorldPoint(Vec2 screen, Vec2 screenSize) const {
    Vec2 centre = GetTransform().Position().xy();
    return (screen - screenSize * 0.5f) / PixelsPerUnit(screenSize.y) + centre;
}

}  // namespace engine
