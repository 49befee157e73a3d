#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"

namespace player {

// Shows the player from the back while it stands low on the screen, in front of
// the boss, and from the front while it stands high, behind the boss.
class PlayerSprite : public engine::Cloneable<PlayerSprite> {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Sprite frontSprite;
    engine::Sprite backSprite;
    // The height at which the view turns.
    float yBorderPosition = 0;

protected:
    void Update() override;
};

}  // namespace player
