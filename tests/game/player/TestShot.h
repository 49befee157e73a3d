#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Clock.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "game/attacks/bullets/IFromToBullet.h"
#include "game/attacks/bullets/core/Bullet.h"
#include "game/data/PositionData.h"

namespace playertest {

// The smallest bullet that flies from point to point: it keeps the shot's values
// as a real kind would, and writes down the frame of each shot into a journal
// its clones share.
class TestShot : public engine::Cloneable<TestShot, attacks::bullets::core::Bullet>,
                 public attacks::bullets::IFromToBullet {
public:
    std::shared_ptr<std::vector<std::int64_t>> shotFrames = std::make_shared<std::vector<std::int64_t>>();
    data::PositionData from;
    data::PositionData to;
    float speedScale = 0;

    engine::SceneObject& NewInstance(const data::PositionData& shotFrom, const data::PositionData& shotTo,
                                     float shotSpeedScale) override {
        from = shotFrom;
        to = shotTo;
        speedScale = shotSpeedScale;
        shotFrames->push_back(engine::Time::FrameCount());
        return GetWorld().Clone(Object(), shotFrom.position, 0);
    }
};

// A bullet template of the given name.
inline TestShot& MakeShotTemplate(engine::World& world, const char* name) {
    return world.Templates().Create(name).AddComponent<TestShot>();
}

}  // namespace playertest
