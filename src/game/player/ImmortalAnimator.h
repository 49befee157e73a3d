#pragma once

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "engine/SpriteRenderer.h"
#include "tween/Tween.h"

namespace player {

// The player's blinking while it is immortal: its sprite fades linearly to
// minAlphaValue and back, one full blink every stepDurationInSec of game time.
class ImmortalAnimator : public engine::Cloneable<ImmortalAnimator> {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    float minAlphaValue = 0.5f;
    float stepDurationInSec = 1;

    // Blinks on from where the blink stands.
    void Play();
    // Back to the sprite's own alpha, halted.
    void Stop();

protected:
    // Builds the blink halted; it takes the sprite's own alpha when first played.
    void Start() override;
    void OnDestroyed() override;

private:
    engine::Fresh<tween::Tween> _animation;
};

}  // namespace player
