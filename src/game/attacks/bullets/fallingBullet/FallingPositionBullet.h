#pragma once

#include <memory>

#include "engine/Collider.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Vector.h"
#include "game/attacks/bullets/PositionBullet.h"
#include "game/attacks/bullets/WarningCircle.h"
#include "game/attacks/bullets/core/state/State.h"
#include "game/attacks/bullets/fallingBullet/spikes/state/FallingViewAnimator.h"

namespace attacks::bullets::fallingBullet {

// What the kinds that come down onto a cell share: a picture above its shadow,
// a collider that hurts only while the picture is at or below `heightToAttack`,
// a landing ring, and the fall itself, the shadow growing as the picture comes down.
class FallingPositionBullet : public PositionBullet {
public:
    engine::Ref<engine::SpriteRenderer> bulletSpriteRenderer;
    engine::Ref<engine::SpriteRenderer> shadowSpriteRenderer;
    engine::Ref<engine::SceneObject> spriteTransform;
    engine::Ref<engine::SceneObject> shadowTransform;
    int heightToAttack = 0;
    engine::Ref<engine::Collider> collider2d;
    engine::Ref<WarningCircle> warningCircle;  // a template, or none for no warning
    engine::Color warningCircleColor;
    float minShadowScale = 0.3f;  // of the landed shadow, while the picture is at the top

protected:
    // Every clone starts with its collider off: it cannot hit before it has come down.
    engine::SceneObject& CloneFalling(const data::PositionData& targetPosition);

    // Fading in high above the cell, its shadow `minShadowScale` of `landedShadowScale`;
    // the landing ring goes up as it begins and stays for `warningDurationInSec`.
    std::unique_ptr<core::state::IState> AppearingHigh(core::state::StatesHolder& statesHolder,
                                                       float landedShadowScale, float appearDurationInSec,
                                                       float warningDurationInSec);

    // Down to the ground in `durationInSec` by a named ease or an authored curve,
    // the shadow from `topShadowScale` to `landedShadowScale`; its end ends the state.
    template <class Easing>
    std::unique_ptr<core::state::IState> Falling(core::state::StatesHolder& statesHolder, float topShadowScale,
                                                 float landedShadowScale, float durationInSec, Easing easing) {
        return std::make_unique<core::state::State>(
            statesHolder,
            std::make_unique<spikes::state::FallingViewAnimator>(spriteTransform, shadowTransform, topShadowScale,
                                                                 landedShadowScale, heightToAttack, collider2d,
                                                                 durationInSec, easing, true),
            nullptr);
    }
};

}  // namespace attacks::bullets::fallingBullet
