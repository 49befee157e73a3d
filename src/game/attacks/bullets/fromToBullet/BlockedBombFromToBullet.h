#pragma once

#include "game/attacks/bullets/WarningCircle.h"
#include "game/attacks/bullets/fromToBullet/TravellingBullet.h"
#include "engine/Ref.h"
#include "engine/Vector.h"

namespace attacks::bullets::fromToBullet {

// A bomb that marks its target cell and the two cells beside it with warning
// circles and drops onto it; it ends where it lands and falls through whatever it touches.
class BlockedBombFromToBullet final : public engine::Cloneable<BlockedBombFromToBullet, TravellingBullet> {
public:
    float duration = 1;
    engine::Ref<WarningCircle> warningCircle;  // a template
    float warningCircleDuration = 0;
    engine::Color warningCircleColor;

    // `to` should be a cell of the outer ring: its neighbours there are marked too.
    // `speedScale` is not used.
    engine::SceneObject& NewInstance(const data::PositionData& from, const data::PositionData& to,
                                     float speedScale) override;

protected:
    std::unique_ptr<core::state::IState> Alive(core::state::StatesHolder& statesHolder) override;
    std::unique_ptr<core::state::IStatesHolder> BuildOnCollideStatesHolder() override { return nullptr; }

private:
    void MarkCells();

    engine::Vec2 _clockwiseTo;
    engine::Vec2 _counterclockwiseTo;
};

}  // namespace attacks::bullets::fromToBullet
