/*
 * Fires a straight shot and lets it run on past its target while it fades. NewInstance stores the
 * points and the time scale in the template before cloning, and the clone reads them back when its
 * states are built. Alive covers the shot itself, and Destroying takes over from the target point.
 */
#include "game/attacks/bullets/fromToBullet/PlainFromToBullet.h"

#include "game/attacks/bullets/core/state/State.h"
#include "game/attacks/bullets/fromToBullet/plain/state/DirectedViewAnimator.h"
#include "game/attacks/bullets/fromToBullet/plain/state/FromToPhysicsProcessor.h"

namespace attacks::bullets::fromToBullet {

using core::state::State;
using plain::state::DirectedViewAnimator;
using plain::state::FromToPhysicsProcessor;

engine::SceneObject& PlainFromToBullet::NewInstance(const data::PositionData& from, const data::PositionData& to,
                                                    float speedScale) {
    const engine::Vec2 lead = Lead(from, to);
    // Must be set before CloneFlying, which makes the copy; a later write would reach only the
    // template.
    _speedScale = speedScale;
    return CloneFlying(from.position + lead, to.position + lead);
}

std::unique_ptr<core::state::IState> PlainFromToBullet::Alive(core::state::StatesHolder& statesHolder) {
    std::unique_ptr<DirectedViewAnimator> directed;
    // Without rotateByDirection the state gets a null view animator and the picture keeps its
    // rotation. With it, spriteTransform must be set, because the animator dereferences it
    // unchecked.
    if (rotateByDirection) directed = std::make_unique<DirectedViewAnimator>(_from, _to, spriteTransform);
    // The scale multiplies time, so a larger one means a slower shot: duration 1 with scale 2
    // flies for 2 seconds.
    return std::make_unique<State>(
        statesHolder, std::move(directed),
        std::make_unique<FromToPhysicsProcessor>(Object(), _from, _to, duration * _speedScale, tween::Ease::Linear));
}

// The distance is the shot's speed at scale 1 times the onward time: a shot of 4 units with
// duration 1 and destroyingDuration 0.5 goes on for 2 units. duration is a divisor and must not be
// zero.
std::unique_ptr<core::state::IState> PlainFromToBullet::Destroying(core::state::StatesHolder& statesHolder) {
    // On at the speed the flight would have had at speed scale 1.
    return FlyingOnWhileFading(statesHolder, bulletSpriteRenderer, shadowSpriteRenderer, collider2d,
                               destroyingDuration * _speedScale, destroyingDuration * ShotLength() / duration,
                               destroyingDuration);
}

}  // namespace attacks::bullets::fromToBullet
