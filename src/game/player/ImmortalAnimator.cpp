#include "game/player/ImmortalAnimator.h"

#include <cmath>

#include "engine/Clock.h"
#include "engine/Scheduler.h"
#include "engine/World.h"

namespace player {

void ImmortalAnimator::Start() { *_ownAlpha = spriteRenderer->color.a; }

void ImmortalAnimator::Play() {
    if (*_animation && GetWorld().GetScheduler().IsRunning(_animation->Id())) return;
    *_animation = StartRoutine(Blink());
}

void ImmortalAnimator::Stop() {
    StopRoutine(*_animation);
    *_blinkTimeInSec = 0;
    ShowBlinkAt(0);
}

// Advances like a tween: from the frame after it was played, by each frame's game time.
engine::Routine ImmortalAnimator::Blink() {
    for (;;) {
        co_await engine::NextFrame{};
        *_blinkTimeInSec += engine::Time::DeltaTime();
        ShowBlinkAt(*_blinkTimeInSec);
    }
}

void ImmortalAnimator::ShowBlinkAt(float blinkTimeInSec) {
    // Down over the first half of a blink and back up over the second.
    const float halfBlink = stepDurationInSec * 0.5f;
    const float intoBlink = std::fmod(blinkTimeInSec, stepDurationInSec) / halfBlink;
    const float towardsMin = intoBlink <= 1 ? intoBlink : 2 - intoBlink;
    spriteRenderer->color.a = *_ownAlpha + (minAlphaValue - *_ownAlpha) * towardsMin;
}

}  // namespace player
