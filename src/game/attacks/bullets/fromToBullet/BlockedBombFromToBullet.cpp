/*
 * Prepares a falling bomb and its three warning marks. The neighbouring cells are worked out when
 * the bomb is launched, while the circles are placed only when the Alive state starts, together
 * with the drop.
 */
#include "game/attacks/bullets/fromToBullet/BlockedBombFromToBullet.h"

#include "game/attacks/bullets/core/state/State.h"
#include "game/attacks/bullets/fromToBullet/plain/state/FromToPhysicsProcessor.h"
#include "game/common/FieldPositionHelper.h"

namespace attacks::bullets::fromToBullet {

using common::FieldLayer;
using common::FieldPositionHelper;
using core::state::State;
using plain::state::FromToPhysicsProcessor;

engine::SceneObject& BlockedBombFromToBullet::NewInstance(const data::PositionData& from,
                                                          const data::PositionData& to, float speedScale) {
    // Both neighbours are stored before the cloning, so that the copy carries them into its own
    // MarkCells.
    _clockwiseTo = FieldPositionHelper::NextClockwise(FieldLayer::Far, to).position;
    _counterclockwiseTo = FieldPositionHelper::NextCounterclockwise(FieldLayer::Far, to).position;
    return CloneFlying(from.position, to.position);
}

std::unique_ptr<core::state::IState> BlockedBombFromToBullet::Alive(core::state::StatesHolder& statesHolder) {
    // InCubic starts slowly and lands fast: half-way through the duration the bomb has covered
    // only 0.5^3 = 1/8 of the path, which leaves time to see the marks.
    auto alive = std::make_unique<State>(
        statesHolder, nullptr,
        std::make_unique<FromToPhysicsProcessor>(Object(), _from, _to, duration, tween::Ease::InCubic));
    alive->OnStart([this] { MarkCells(); });
    return alive;
}

void BlockedBombFromToBullet::MarkCells() {
    // Without a template the bomb still drops, just unmarked.
    if (!warningCircle) return;
    for (engine::Vec2 cell : {_to, _counterclockwiseTo, _clockwiseTo})
        warningCircle->NewInstance(cell, warningCircleDuration, warningCircleColor);
}

}  // namespace attacks::bullets::fromToBullet
