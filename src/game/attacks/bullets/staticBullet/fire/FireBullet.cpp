/*
 * Builds a flame from two timed states that share one recipe, Burning, and differ in scales,
 * length and what happens on start. Initializing shows the warning while the collider is still
 * off; Alive turns the collider on. The pulse has no end of its own, so each state's length is
 * handed to a separate delay processor.
 */
#include "game/attacks/bullets/staticBullet/fire/FireBullet.h"

#include "game/attacks/bullets/core/state/State.h"
#include "game/attacks/bullets/core/state/processors/common/impl/DelayedPhysicsProcessor.h"
#include "game/attacks/bullets/staticBullet/fire/state/EndlessScaleViewAnimator.h"

namespace attacks::bullets::staticBullet::fire {

using core::state::State;
using core::state::processors::common::impl::DelayedPhysicsProcessor;
using state::EndlessScaleViewAnimator;

namespace {
constexpr float PulseStepInSec = 0.15f;
constexpr engine::Color WarningColor{1, 0, 0, 1};
}  // namespace

engine::SceneObject& FireBullet::NewInstance(const data::PositionData& targetPosition) {
    // Every flame starts unable to hit.
    if (collider2d) collider2d->SetEnabled(false);
    // The collider is switched off before this call, so that the copy is made from a flame that
    // cannot hit.
    return CloneOnto(targetPosition);
}

std::unique_ptr<core::state::IState> FireBullet::Burning(core::state::StatesHolder& statesHolder, float minScale,
                                                         float maxScale, float durationInSec) {
    // Read while the state is built, not when it starts: a running pulse overwrites the shadow's
    // scale, which would then no longer be its own. Only x is read, so the shadow is taken to be
    // evenly scaled.
    float shadowStartScale = shadowTransform ? shadowTransform->GetTransform().LocalScale().x : 1;
    return std::make_unique<State>(statesHolder,
                                   std::make_unique<EndlessScaleViewAnimator>(spriteTransform, shadowTransform,
                                                                              minScale, maxScale, shadowStartScale,
                                                                              PulseStepInSec),
                                   std::make_unique<DelayedPhysicsProcessor>(durationInSec));
}

std::unique_ptr<core::state::IState> FireBullet::Initializing(core::state::StatesHolder& statesHolder) {
    auto warming = Burning(statesHolder, startMinScale, startMaxScale, startDurationInSec);
    // The circle gets the same duration as this state, so the mark matches the harmless phase.
    warming->OnStart([this] { Warn(warningCircle, Position(), startDurationInSec, WarningColor); });
    return warming;
}

std::unique_ptr<core::state::IState> FireBullet::Alive(core::state::StatesHolder& statesHolder) {
    auto burning = Burning(statesHolder, activeMinScale, activeMaxScale, activeDurationInSec);
    burning->OnStart([collider = collider2d] {
        if (collider) collider->SetEnabled(true);
    });
    return burning;
}

}  // namespace attacks::bullets::staticBullet::fire
