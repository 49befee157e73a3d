/*
 * Makes a bomb whose live phase is one swelling animation, with warnings shown on three cells as
 * that phase starts. The neighbour cells are worked out in NewInstance, before the copy is made,
 * and read again when the state built by Alive starts.
 */
#include "game/attacks/bullets/staticBullet/bomb/BombBullet.h"

#include "game/attacks/bullets/core/state/State.h"
#include "game/attacks/bullets/staticBullet/bomb/state/ScaleColorViewAnimator.h"
#include "game/common/FieldPositionHelper.h"

namespace attacks::bullets::staticBullet::bomb {

using common::FieldLayer;
using common::FieldPositionHelper;
using core::state::State;
using state::ScaleColorViewAnimator;

namespace {
constexpr engine::Color RedHot{1, 0, 0, 1};
}  // namespace

engine::SceneObject& BombBullet::NewInstance(const data::PositionData& targetPosition) {
    _toNextCounterClockwise = FieldPositionHelper::NextCounterclockwise(FieldLayer::Far, targetPosition).position;
    _toNextClockwise = FieldPositionHelper::NextClockwise(FieldLayer::Far, targetPosition).position;
    return CloneOnto(targetPosition);
}

std::unique_ptr<core::state::IState> BombBullet::Alive(core::state::StatesHolder& statesHolder) {
    // With no physics processor given, the animator's completion is what ends this state when the
    // time runs out.
    auto swelling = std::make_unique<State>(
        statesHolder,
        std::make_unique<ScaleColorViewAnimator>(sprite, spriteTransform, shadowTransform, RedHot, maxScale, duration),
        nullptr);
    // The positions are read when the state starts, not while it is being built.
    swelling->OnStart([this] {
        for (engine::Vec2 cell : {Position(), _toNextClockwise, _toNextCounterClockwise})
            Warn(warningCircle, cell, warningCircleDuration, warningCircleColor);
    });
    return swelling;
}

}  // namespace attacks::bullets::staticBullet::bomb
