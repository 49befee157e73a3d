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
// back to white. It sits next to the boss's Health.
class DamageAnimator : public engine::Cloneable<DamageAnimator> {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Color damageColor{1, 0, 0, 1};
    // Seconds from damageColor back to white.
    float duration = 0.3f;

    // A hit during a flash starts it over from damageColor; an invisible boss (alpha 0) does not flash.
    void PlayOnce();

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    engine::Ref<::common::Health> _health;
    engine::Fresh<tween::Tween> _animation;
    engine::Fresh<rx::SubscriptionBag> _disposable;
};

}  // namespace enemy::common
