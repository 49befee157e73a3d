#pragma once

namespace attacks::bullets {

class BulletUtils {
public:
    // The shadow of a raised sprite: maxShadowScale on the ground (minYPos),
    // minShadowScale at the top (maxYPos), linear in between and beyond.
    static float CalculateShadowScaleBySpriteYPos(float currSpriteYPos, float minYPos, float maxYPos,
                                                  float minShadowScale, float maxShadowScale);
};

}  // namespace attacks::bullets
