/*
 * Drives the blink with one endless alpha tween, built in Start and afterwards just played,
 * rewound or killed. With the default fields alpha falls to 0.5 in half a second and returns in
 * the next half.
 */
#include "game/player/ImmortalAnimator.h"

#include "tween/Ease.h"
#include "tween/LoopType.h"
#include "tween/ValueTweens.h"

namespace player {

void ImmortalAnimator::Start() {
    engine::SpriteRenderer& sprite = *spriteRenderer;
    // Half a blink down, the yoyo brings it back up.
    *_animation = tween::ToOf(
                      sprite, [&sprite] { return sprite.color.a; }, [&sprite](float a) { sprite.color.a = a; },
                      minAlphaValue, stepDurationInSec * 0.5f)
                      .SetEase(tween::Ease::Linear)
                      .SetLoops(-1, tween::LoopType::Yoyo)
                      .Rewind();
}

// An endless tween never finishes by itself, and its callbacks refer to the sprite.
void ImmortalAnimator::OnDestroyed() { _animation->Kill(); }

void ImmortalAnimator::Play() { _animation->Play(); }

void ImmortalAnimator::Stop() { _animation->Rewind(); }

}  // namespace player
