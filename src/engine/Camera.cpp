/*
 * Finds the main camera and converts between world and screen points. Enabled cameras enter
 * themselves in the world's draw registry and leave it when disabled, which lets Main skip the
 * scene search when just one is listed.
 */
#include "engine/Camera.h"

#include <algorithm>

#include "engine/DrawRegistry.h"

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace engine {

namespace {

// Returns null when the scene has no enabled camera, which sends Main on to the kept scene.
Camera* FirstEnabledCamera(const Scene& scene) {
    for (auto& root : scene.Roots())
        for (Camera* camera : root->GetComponentsInChildren<Camera>())
            if (camera->IsActiveAndEnabled()) return camera;
    return nullptr;
}

}  // namespace

Camera* Camera::Main(World& world) {
    // Nearly always a single camera takes part; the scenes are searched only when that is not so.
    const std::vector<Camera*>& cameras = world.Service<DrawRegistry>().Cameras();
    if (cameras.size() == 1) return cameras.front();
    if (Camera* camera = FirstEnabledCamera(world.Scenes().Active())) return camera;
    return FirstEnabledCamera(world.Scenes().Kept());
}

void Camera::OnEnable() { GetWorld().Service<DrawRegistry>().Cameras().push_back(this); }

void Camera::OnDisable() { std::erase(GetWorld().Service<DrawRegistry>().Cameras(), this); }

Vec2 Camera::WorldToScreenPoint(Vec3 world, Vec2 screenSize) const {
    Vec2 centre = GetTransform().Position().xy();
    // On a screen 1000 high with size 5, a unit is 100 pixels, so a point 2 units right of the
    // camera lands 200 right of the middle.
    return (world.xy() - centre) * PixelsPerUnit(screenSize.y) + screenSize * 0.5f;
}

Vec2 Camera::ScreenToWorldPoint(Vec2 screen, Vec2 screenSize) const {
    Vec2 centre = GetTransform().Position().xy();
    return (screen - screenSize * 0.5f) / PixelsPerUnit(screenSize.y) + centre;
}

}  // namespace engine
