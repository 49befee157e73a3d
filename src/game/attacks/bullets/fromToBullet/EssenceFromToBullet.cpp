/*
 * Sends a bullet from near the centre to a cell, holds it there and brings it back along the same
 * line. NewInstance writes the two ends into the template and clones it, and the clone then builds
 * one state for each leg from those ends. No state has a view animator, so the timing comes from
 * the physics processors alone.
 */
#include "game/attacks/bullets/fromToBullet/EssenceFromToBullet.h"

#include "game/attacks/bullets/core/state/State.h"
#include "game/attacks/bullets/core/state/processors/common/impl/DelayedPhysicsProcessor.h"
#include "game/attacks/bullets/fromToBullet/plain/state/FromToPhysicsProcessor.h"

namespace attacks::bullets::fromToBullet {

using core::state::State;
using core::state::processors::common::impl::DelayedPhysicsProcessor;
using plain::state::FromToPhysicsProcessor;

engine::SceneObject& EssenceFromToBullet::NewInstance(const data::PositionData& from, const data::PositionData& to,
                                                      float speedScale) {
    // The lead taken as a point: half a unit out from the centre.
    return CloneFlying(Lead(from, to), to.position);
}

// The way out uses OutCubic, quick at first and slowing into the cell: halfway through
// appearDurationInSec the bullet has covered 1 - 0.5^3, or 87.5%, of the way.
std::unique_ptr<core::state::IState> EssenceFromToBullet::Initializing(core::state::StatesHolder& statesHolder) {
    return std::make_unique<State>(
        statesHolder, nullptr,
        std::make_unique<FromToPhysicsProcessor>(Object(), _from, _to, appearDurationInSec, tween::Ease::OutCubic));
}

std::unique_ptr<core::state::IState> EssenceFromToBullet::Alive(core::state::StatesHolder& statesHolder) {
    return std::make_unique<State>(statesHolder, nullptr, std::make_unique<DelayedPhysicsProcessor>(waitSec));
}

// The ends are swapped for the way back. The processor puts the bullet on its first point before
// moving it, so the return starts exactly at _to.
std::unique_ptr<core::state::IState> EssenceFromToBullet::Destroying(core::state::StatesHolder& statesHolder) {
    return std::make_unique<State>(
        statesHolder, nullptr,
        std::make_unique<FromToPhysicsProcessor>(Object(), _to, _from, disappearDurationInSec,
                                                 tween::Ease::OutCubic));
}

}  // namespace attacks::bullets::fromToBullet
