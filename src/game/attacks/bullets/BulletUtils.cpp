/*
 * Maps a sprite's height linearly onto a shadow scale that shrinks as the sprite rises.
 */
#include "game/attacks/bullets/BulletUtils.h"

namespace attacks::bullets {

float BulletUtils::CalculateShadowScaleBySpriteYPos(float currSpriteYPos, float minYPos, float maxYPos,
                                                     float minShadowScale, float maxShadowScale) {
    // Heights 0 to 2 and scales 0.5 to 1 give 0.75 at height 1. The two heights must differ.
    return (currSpriteYPos - minYPos) / (maxYPos - minYPos) * (minShadowScale - maxShadowScale) + maxShadowScale;
}

}  // namespace attacks::bullets
