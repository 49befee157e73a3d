/*
 * Shows damage on a sprite in one of two ways, chosen once at Start from the reduced flashing
 * option. Each damage event from Health calls PlayOnce. In the normal mode that starts a tween
 * back to white; in the calm mode it only notes the hit, and Update moves a level between 0 and 1
 * through the phases and writes the tint from it.
 */
#include "game/enemy/common/DamageAnimator.h"

#include <algorithm>

#include "engine/Clock.h"
#include "engine/SceneObject.h"
#include "game/preferences/OptionsPrefs.h"
#include "tween/Ease.h"
#include "tween/ValueTweens.h"

namespace enemy::common {

void DamageAnimator::Start() {
    _isCalm = preferences::OptionsPrefs::IsReducedFlashing();
    _health = Object().GetComponent<::common::Health>();
    _health->ObserveDamage().Subscribe([this](int) { PlayOnce(); }).AddTo(*_disposable);
}

void DamageAnimator::OnDestroyed() {
    // The tween's callbacks hold a reference to the sprite, so it is stopped together with the
    // subscription.
    _animation->Kill();
    _disposable->Dispose();
}

void DamageAnimator::PlayOnce() {
    engine::SpriteRenderer& sprite = *spriteRenderer;
    if (sprite.color.a == 0) return;
    if (_isCalm) {
        // Restarts the hold time in every phase, but only an idle tint starts rising; a running
        // phase is left to finish its own step.
        _sinceHitInSec = 0;
        if (_calmPhase == CalmPhase::Off) _calmPhase = CalmPhase::Rising;
        return;
    }
    // Two tweens left running would both write the sprite's colour.
    _animation->Kill();
    sprite.color = damageColor;
    *_animation = tween::ToOf(
                      sprite, [&sprite] { return sprite.color; }, [&sprite](engine::Color c) { sprite.color = c; },
                      engine::Color::White(), duration)
                      .SetEase(tween::Ease::Linear);
}

void DamageAnimator::Update() {
    if (!_isCalm || _calmPhase == CalmPhase::Off) return;
    const float delta = engine::Time::DeltaTime();
    _sinceHitInSec += delta;
    switch (_calmPhase) {
        case CalmPhase::Rising:
            _calmLevel = std::min(1.0f, _calmLevel + delta / CalmRiseInSec);
            // The exact comparison works because std::min yields exactly 1 once the sum passes it.
            if (_calmLevel == 1) _calmPhase = CalmPhase::Held;
            break;
        case CalmPhase::Held:
            if (_sinceHitInSec >= CalmHoldInSec) _calmPhase = CalmPhase::Falling;
            break;
        case CalmPhase::Falling:
            // A hit while it fades waits for the fade to end: turning back at once would flash.
            _calmLevel = std::max(0.0f, _calmLevel - delta / CalmFallInSec);
            // A hit 0.1 s into the 0.4 s fade is about 0.3 s old when the fade ends, under the 0.5
            // s hold, so the tint rises again.
            if (_calmLevel == 0) _calmPhase = _sinceHitInSec < CalmHoldInSec ? CalmPhase::Rising : CalmPhase::Off;
            break;
        case CalmPhase::Off: break;
    }
    // Also runs in the frame that turns the phase Off, so the level of 0 is written and the sprite
    // ends white.
    ShowCalmTint();
}

void DamageAnimator::ShowCalmTint() {
    engine::SpriteRenderer* sprite = spriteRenderer.Get();
    if (!sprite) return;
    // At full level with the default red and share, green and blue drop to 0.65. The target's
    // alpha is set to 1, so damageColor's own alpha plays no part.
    sprite->color = engine::Color::Lerp(engine::Color::White(), damageColor.WithAlpha(1), calmTintShare * _calmLevel);
}

}  // namespace enemy::common
