#pragma once

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SpriteRenderer.h"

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
    // Takes the sprite's own alpha as the start of the blink.
    void Start() override;

private:
    engine::Routine Blink();
    void ShowBlinkAt(float blinkTimeInSec);

    engine::Fresh<engine::RoutineHandle> _animation;
    engine::Fresh<float> _blinkTimeInSec;
    engine::Fresh<float> _ownAlpha;
};

}  // namespace player
