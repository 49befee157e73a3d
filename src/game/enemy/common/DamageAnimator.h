#pragma once

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "engine/SpriteRenderer.h"
#include "engine/Vector.h"
#include "game/common/Health.h"
#include "rx/SubscriptionBag.h"
#include "tween/Tween.h"

namespace enemy::common {

// Flashes the boss's sprite in the damage colour at every lost hit point, fading
// back to white. It sits next to the boss's Health. With the player's reduced
// flashing it shows a steady tint instead while hits keep coming: the tint eases
// in, holds until the hits have stopped for a while and eases out, and a change
// of direction never follows the one before in less than a third of a second.
class DamageAnimator : public engine::Cloneable<DamageAnimator> {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Color damageColor{1, 0, 0, 1};
    // Seconds from damageColor back to white.
    float duration = 0.3f;
    // The calm tint: this share of the way from white to damageColor.
    float calmTintShare = 0.35f;

    // A hit during a flash starts it over from damageColor; an invisible boss (alpha 0) does not flash.
    void PlayOnce();

protected:
    void Start() override;
    void Update() override;
    void OnDestroyed() override;

private:
    static constexpr float CalmRiseInSec = 0.15f;
    static constexpr float CalmHoldInSec = 0.5f;
    static constexpr float CalmFallInSec = 0.4f;
    enum class CalmPhase { Off, Rising, Held, Falling };

    void ShowCalmTint();

    bool _isCalm = false;
    CalmPhase _calmPhase = CalmPhase::Off;
    float _calmLevel = 0;  // 0 white, 1 the full calm tint
    float _sinceHitInSec = 0;
    engine::Ref<::common::Health> _health;
    engine::Fresh<tween::Tween> _animation;
    engine::Fresh<rx::SubscriptionBag> _disposable;
};

}  // namespace enemy::common
