#pragma once

#include "engine/Collider.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "game/attacks/bullets/PositionBullet.h"
#include "game/attacks/bullets/WarningCircle.h"

namespace attacks::bullets::staticBullet::fire {

// A flame on one cell: it flickers small and harmless while its warning lasts,
// then burns (and hurts) for a while and goes out. It holds no cell and ignores contacts.
class FireBullet : public engine::Cloneable<FireBullet, PositionBullet> {
public:
    engine::Ref<engine::SceneObject> spriteTransform;
    engine::Ref<engine::SceneObject> shadowTransform;
    engine::Ref<engine::Collider> collider2d;
    float startDurationInSec = 1;
    float activeDurationInSec = 1;
    float startMinScale = 0;
    float startMaxScale = 0;
    float activeMinScale = 0;
    float activeMaxScale = 0;
    engine::Ref<WarningCircle> warningCircle;  // a template, or none for no warning

    engine::SceneObject& NewInstance(const data::PositionData& targetPosition) override;

protected:
    std::unique_ptr<core::state::IState> Initializing(core::state::StatesHolder& statesHolder) override;
    std::unique_ptr<core::state::IState> Alive(core::state::StatesHolder& statesHolder) override;
    std::unique_ptr<core::state::IStatesHolder> BuildOnCollideStatesHolder() override { return nullptr; }

private:
    // A pulse between the two scales, with the shadow it had when the fire was made,
    // for `durationInSec`.
    std::unique_ptr<core::state::IState> Burning(core::state::StatesHolder& statesHolder, float minScale,
                                                 float maxScale, float durationInSec);
};

}  // namespace attacks::bullets::staticBullet::fire
