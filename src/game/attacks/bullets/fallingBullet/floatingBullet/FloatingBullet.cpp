/*
 * Builds a rise, a float and a fall, the rise and the fall being the same kind of move with the
 * heights swapped. The first state records the authored height, which the last one needs to start
 * from, so they depend on being built in that order. The picture goes from moving to idle as the
 * float starts, and back to moving during the fall.
 */
#include "game/attacks/bullets/fallingBullet/floatingBullet/FloatingBullet.h"

#include "game/attacks/bullets/core/state/State.h"
#include "game/attacks/bullets/core/state/processors/common/impl/DelayedPhysicsProcessor.h"
#include "game/attacks/bullets/fallingBullet/floatingBullet/MoveYSpriteChanger.h"
#include "game/attacks/bullets/fallingBullet/floatingBullet/state/FloatingViewAnimator.h"
#include "game/attacks/bullets/fallingBullet/floatingBullet/state/MoveYViewAnimator.h"

namespace attacks::bullets::fallingBullet::floatingBullet {

using core::state::State;
using core::state::processors::common::impl::DelayedPhysicsProcessor;
using state::FloatingViewAnimator;
using state::MoveYViewAnimator;

namespace {
// The moving picture points up.
constexpr engine::Vec2 Upward{0, 1};
// Negative, so the bob dips: a picture floating at 2 goes down to 1.5 and back.
constexpr float BobOffsetY = -0.5f;
}  // namespace

engine::SceneObject& FloatingBullet::NewInstance(const data::PositionData& targetPosition) {
    // Off on the template before the copy; the move's updates switch the clone's collider by
    // height later.
    if (collider2d) collider2d->SetEnabled(false);
    return CloneOnto(targetPosition);
}

// Each call makes a new sprite changer, because one acts only once. There is no physics processor:
// the end of the move ends the state.
std::unique_ptr<core::state::IState> FloatingBullet::Moving(core::state::StatesHolder& statesHolder, float fromY,
                                                            float toY, float duration, tween::Ease ease) {
    return std::make_unique<State>(
        statesHolder,
        std::make_unique<MoveYViewAnimator>(
            fromY, toY, duration, heightToAttack, spriteTransform, shadowTransform, collider2d,
            MoveYSpriteChanger(fromY, toY, changeSpriteOffsetPercent, movingSprite, Upward, sprite), ease),
        nullptr);
}

std::unique_ptr<core::state::IState> FloatingBullet::Initializing(core::state::StatesHolder& statesHolder) {
    // Read here because the rise puts the picture at height 0 when it starts; any later and the
    // authored height would be lost.
    _floatingHeight = spriteTransform->GetTransform().LocalPosition().y;
    return Moving(statesHolder, 0, _floatingHeight, appearDurationInSec, tween::Ease::OutCubic);
}

std::unique_ptr<core::state::IState> FloatingBullet::Alive(core::state::StatesHolder& statesHolder) {
    // The bob never ends its state, so the delay is there for that, given the same length so that
    // both run together.
    auto floating = std::make_unique<State>(
        statesHolder, std::make_unique<FloatingViewAnimator>(BobOffsetY, waitingBeforeDestroyDurationInSec, spriteTransform),
        std::make_unique<DelayedPhysicsProcessor>(waitingBeforeDestroyDurationInSec));
    floating->OnStart([this] {
        if (sprite) sprite->sprite = idleSprite;
    });
    return floating;
}

std::unique_ptr<core::state::IState> FloatingBullet::Destroying(core::state::StatesHolder& statesHolder) {
    // A fall from 2 to 0 goes against Upward, so the picture is turned by 180 here but not on the
    // rise.
    return Moving(statesHolder, _floatingHeight, 0, fallingDurationInSec, tween::Ease::InCubic);
}

}  // namespace attacks::bullets::fallingBullet::floatingBullet
