#pragma once

#include <memory>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "game/attacks/bullets/IFromToBullet.h"
#include "game/attacks/bullets/IPositionBullet.h"
#include "game/attacks/bullets/core/Bullet.h"
#include "game/attacks/bullets/core/state/State.h"
#include "game/attacks/bullets/core/state/processors/common/impl/DelayedPhysicsProcessor.h"
#include "game/data/PositionData.h"

namespace bullettest {

// One NewInstance call on a probe template.
struct ProbeShot {
    data::PositionData from;
    data::PositionData to;
    float speedScale = 0;
    bool operator==(const ProbeShot&) const = default;
};

// A bullet of both making kinds that writes down every shot into a list its
// clones share, and lives for `lifeInSec` before it ends by itself.
class ProbeBullet : public engine::Cloneable<ProbeBullet, attacks::bullets::core::Bullet>,
                    public attacks::bullets::IFromToBullet,
                    public attacks::bullets::IPositionBullet {
public:
    std::shared_ptr<std::vector<ProbeShot>> shots = std::make_shared<std::vector<ProbeShot>>();
    float lifeInSec = 1;

    engine::SceneObject& NewInstance(const data::PositionData& from, const data::PositionData& to,
                                     float speedScale) override {
        shots->push_back({from, to, speedScale});
        return GetWorld().Clone(Object());
    }
    engine::SceneObject& NewInstance(const data::PositionData& targetPosition) override {
        shots->push_back({targetPosition, targetPosition, 0});
        return GetWorld().Clone(Object());
    }

    // A trigger contact, as the physics step delivers it.
    using Bullet::OnTriggerEnter;

protected:
    std::unique_ptr<attacks::bullets::core::state::IState> Alive(
        attacks::bullets::core::state::StatesHolder& holder) override {
        return std::make_unique<attacks::bullets::core::state::State>(
            holder, nullptr,
            std::make_unique<attacks::bullets::core::state::processors::common::impl::DelayedPhysicsProcessor>(
                lifeInSec));
    }
};

inline ProbeBullet& MakeProbeTemplate(engine::World& world, const char* name, const char* tag) {
    auto& object = world.Templates().Create(name);
    object.tag = tag;
    return object.AddComponent<ProbeBullet>();
}

}  // namespace bullettest
