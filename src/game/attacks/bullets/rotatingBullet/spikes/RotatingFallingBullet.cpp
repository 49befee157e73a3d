/*
 * Drops a bullet that turns from one cell to another as it falls, leaves it standing for a while
 * and then shrinks and fades it away. NewInstance stores the shot in the template and clones it;
 * the clone's three state builders use the stored cells and the public settings. The collider is
 * off when the clone is made, is handed to the falling animator along with the attack height, and
 * is switched off again when the bullet starts to vanish.
 */
#include "game/attacks/bullets/rotatingBullet/spikes/RotatingFallingBullet.h"

#include "engine/World.h"
#include "game/attacks/bullets/core/state/State.h"
#include "game/attacks/bullets/core/state/processors/common/impl/DelayedPhysicsProcessor.h"
#include "game/attacks/bullets/core/state/processors/common/impl/DisappearScaleAlphaViewAnimator.h"
#include "game/attacks/bullets/fallingBullet/spikes/state/FallingViewAnimator.h"
#include "game/attacks/bullets/rotatingBullet/spikes/state/RotatingPhysicsProcessor.h"

namespace attacks::bullets::rotatingBullet::spikes {

using core::state::State;
using core::state::processors::common::impl::DelayedPhysicsProcessor;
using core::state::processors::common::impl::DisappearScaleAlphaViewAnimator;
using fallingBullet::spikes::state::FallingViewAnimator;
using state::RotatingPhysicsProcessor;

// The unnamed speed argument is ignored, so the times come from the bullet's own settings alone.
engine::SceneObject& RotatingFallingBullet::NewInstance(const data::PositionData& from, const data::PositionData& to,
                                                        float) {
    // Done on the template before cloning, so that the copy does not begin its fall with a
    // collider that can already hit.
    if (collider2d) collider2d->SetEnabled(false);
    _fromCell = from;
    _toCell = to;
    // The plain points are kept beside the full cell data, which the rotating processor needs.
    _from = from.position;
    _to = to.position;
    return GetWorld().Clone(Object());
}

std::unique_ptr<core::state::IState> RotatingFallingBullet::Initializing(core::state::StatesHolder& statesHolder) {
    // The shadow's present x scale is taken as its size on landing, or 1 if there is no shadow. A
    // scale of 0.8 with minShadowScale 0.5 gives a smallest shadow of 0.4.
    float landedShadow = shadowTransform ? shadowTransform->GetTransform().LocalScale().x : 1;
    auto falling = std::make_unique<State>(
        statesHolder,
        std::make_unique<FallingViewAnimator>(spriteTransform, shadowTransform, landedShadow * minShadowScale,
                                              landedShadow, heightToAttack, collider2d, durationInSec,
                                              tween::Ease::InCirc, true),
        std::make_unique<RotatingPhysicsProcessor>(Object(), _fromCell, _toCell, durationInSec));
    // The warning is raised when the fall starts, not when the state is built, and marks the
    // landing position. A bullet without a warningCircle falls unannounced.
    falling->OnStart([this] {
        if (warningCircle) warningCircle->NewInstance(_toCell.position, warningDuration, warningCircleColor);
    });
    return falling;
}

// The landed bullet is not animated; the state only waits for waitingDurationInSec.
std::unique_ptr<core::state::IState> RotatingFallingBullet::Alive(core::state::StatesHolder& statesHolder) {
    return std::make_unique<State>(statesHolder, nullptr, std::make_unique<DelayedPhysicsProcessor>(waitingDurationInSec));
}

// There is no physics processor here because the bullet no longer moves; deathDurationInSec goes
// to the view animator alone.
std::unique_ptr<core::state::IState> RotatingFallingBullet::Destroying(core::state::StatesHolder& statesHolder) {
    auto vanishing = std::make_unique<State>(
        statesHolder,
        std::make_unique<DisappearScaleAlphaViewAnimator>(sprite, shadow, deathDurationInSec, spriteTransform,
                                                          shadowTransform, tween::Ease::Linear),
        nullptr);
    // Keeps a vanishing bullet from hitting. The reference is captured by value and tested, as a
    // bullet may have no collider.
    vanishing->OnStart([collider = collider2d] {
        if (collider) collider->SetEnabled(false);
    });
    return vanishing;
}

}  // namespace attacks::bullets::rotatingBullet::spikes
