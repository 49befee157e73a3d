#include "game/player/PlayerSprite.h"

#include <cmath>

#include "engine/Transform.h"

namespace player {

void PlayerSprite::Update() {
    // To the nearest whole number, a tie to the even one.
    const float roundedY = std::nearbyint(GetTransform().Position().y);
    spriteRenderer->sprite = roundedY < yBorderPosition ? backSprite : frontSprite;
}

}  // namespace player
