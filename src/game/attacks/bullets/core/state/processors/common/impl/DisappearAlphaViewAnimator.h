#pragma once

#include "game/attacks/bullets/core/state/processors/core/adapters/ViewAnimatorAdapter.h"
#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "engine/SpriteRenderer.h"
#include "tween/Sequence.h"

namespace attacks::bullets::core::state::processors::common::impl {

// Fades the bullet (and its shadow) out. It never ends its state: the state's
// processor decides, and a fade still running then is stopped where it is.
class DisappearAlphaViewAnimator : public core::adapters::ViewAnimatorAdapter {
public:
    // The shadow sprite may be null.
    DisappearAlphaViewAnimator(engine::Ref<engine::SpriteRenderer> bulletSprite,
                               engine::Ref<engine::SpriteRenderer> shadowSprite, float duration);

    void Start() override;
    void Finish() override;

private:
    engine::Ref<engine::SpriteRenderer> _bulletSprite;
    engine::Ref<engine::SpriteRenderer> _shadowSprite;
    float _duration;
    tween::Sequence _animationSequence;
};

}  // namespace attacks::bullets::core::state::processors::common::impl
