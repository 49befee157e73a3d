/*
 * Gives a wall its growing, standing and shrinking phases. Initializing plays the appearance, and
 * Alive then claims the cell and waits without any processor. The way out is a separate chain of
 * states from BuildOnForceDestroyStatesHolder, which shrinks the wall before the destroyed state
 * follows.
 */
#include "game/attacks/bullets/staticBullet/frozenWall/StaticBullet.h"

#include <vector>

#include "game/attacks/bullets/core/state/State.h"
#include "game/attacks/bullets/core/state/processors/common/impl/AppearScaleAlphaViewAnimator.h"
#include "game/attacks/bullets/core/state/processors/common/impl/DisappearScaleAlphaViewAnimator.h"
#include "game/common/FieldPositionHelper.h"

namespace attacks::bullets::staticBullet::frozenWall {

using core::state::State;
using core::state::processors::common::impl::AppearScaleAlphaViewAnimator;
using core::state::processors::common::impl::DisappearScaleAlphaViewAnimator;

engine::SceneObject& StaticBullet::NewInstance(const data::PositionData& targetPosition) {
    return CloneOnto(targetPosition);
}

std::unique_ptr<core::state::IState> StaticBullet::Initializing(core::state::StatesHolder& statesHolder) {
    return std::make_unique<State>(
        statesHolder,
        std::make_unique<AppearScaleAlphaViewAnimator>(bulletSpriteRenderer, shadowSpriteRenderer, spriteTransform,
                                                       shadowTransform, appearDurationInSec, true),
        nullptr);
}

std::unique_ptr<core::state::IState> StaticBullet::Alive(core::state::StatesHolder& statesHolder) {
    // Only a wall that has grown in holds its cell; a wall already there is pushed out.
    auto alive = std::make_unique<State>(statesHolder, nullptr, nullptr);
    // The claim is made when the state starts; made while the state is being built, it could push
    // out the old wall before this one has grown in.
    alive->OnStart([this] { common::FieldPositionHelper::TakePosition(_targetPosition, layer, *this); });
    return alive;
}

std::unique_ptr<core::state::IStatesHolder> StaticBullet::BuildOnForceDestroyStatesHolder() {
    // The states below keep to this holder, so it is created first and filled by Init last. It
    // lives on the heap, so returning the pointer does not move it.
    auto holder = std::make_unique<core::state::StatesHolder>();
    auto disappear = std::make_unique<State>(
        *holder,
        std::make_unique<DisappearScaleAlphaViewAnimator>(bulletSpriteRenderer, shadowSpriteRenderer,
                                                          deathDurationInSec, spriteTransform, shadowTransform,
                                                          tween::Ease::Linear),
        nullptr);
    // The collider goes off as the shrinking starts, so a vanishing wall no longer makes contact.
    disappear->OnStart([collider = collider2d] {
        if (collider) collider->SetEnabled(false);
    });
    // Filled by push_back because an initializer list would have to copy the unique pointers.
    std::vector<std::unique_ptr<core::state::IState>> states;
    states.push_back(std::move(disappear));
    states.push_back(Destroyed(*holder, nullptr));
    holder->Init(std::move(states));
    return holder;
}

}  // namespace attacks::bullets::staticBullet::frozenWall
