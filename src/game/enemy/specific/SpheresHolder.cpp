/*
 * Tracks how many spheres are shown through one index, which Increment and Decrement move by a
 * step while fading the matching sphere. From 2, Decrement fades sphere 2 out and leaves 1;
 * Increment then returns to 2 and fades that sphere in.
 */
#include "game/enemy/specific/SpheresHolder.h"

#include <stdexcept>

#include "engine/SceneObject.h"
#include "engine/Vector.h"

namespace enemy::specific {

void SpheresHolder::LayOut() {
    if (spheres.size() != SpheresCount) throw std::invalid_argument("Spheres size must be equal 3");
    ResetIndex();
    engine::Vec2 place{sphereDistance, 0};
    for (const engine::Ref<Sphere>& sphere : spheres) {
        // The turn comes before the null check, so a missing sphere leaves its place empty and the
        // others keep theirs.
        place = engine::Rotate(place, 120);
        if (!sphere) continue;
        engine::Transform& transform = sphere->Object().GetTransform();
        transform.SetLocalPosition({place.x, place.y, transform.LocalPosition().z});
    }
}

void SpheresHolder::Increment() {
    if (sphereIndex + 1 >= static_cast<int>(spheres.size())) return;
    ++sphereIndex;
    if (Sphere* sphere = spheres[sphereIndex].Get()) sphere->Activate();
}

void SpheresHolder::Decrement() {
    if (sphereIndex < 0) return;
    // The index starts at 2 whatever the list holds, so a shorter list needs this bound.
    if (sphereIndex < static_cast<int>(spheres.size())) {
        if (Sphere* sphere = spheres[sphereIndex].Get()) sphere->Deactivate();
    }
    --sphereIndex;
}

void SpheresHolder::Reset() {
    ResetIndex();
    for (const engine::Ref<Sphere>& sphere : spheres)
        if (sphere) sphere->Activate();
}

}  // namespace enemy::specific
