#pragma once

#include "engine/Component.h"
#include "engine/Vector.h"

namespace engine {

class World;

// An orthographic view centred on its object's position, looking down onto the
// plane (height is not drawn). The main camera is the first enabled camera on
// an active object, searched in the active scene and then in the kept one.
class Camera : public Cloneable<Camera> {
public:
    // Half the visible height in world units.
    float orthographicSize = 5;
    Color backgroundColor{0.06f, 0.05f, 0.12f, 1};

    static Camera* Main(World& world);

    // Screen pixels per world unit on a screen of the given height.
    float PixelsPerUnit(float screenHeight) const { return screenHeight / (2 * orthographicSize); }
    // Screen pixels with the origin at the bottom left, y up.
    Vec2 WorldToScreenPoint(Vec3 world, Vec2 screenSize) const;
    Vec2 ScreenToWorldPoint(Vec2 screen, Vec2 screenSize) const;

protected:
    void OnEnable() final;
    void OnDisable() final;
};

}  // namespace engine
