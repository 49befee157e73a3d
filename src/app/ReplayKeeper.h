#pragma once

#include <cstdint>
#include <memory>

#include "app/ReplayFolder.h"
#include "app/ReplayRecorder.h"
#include "rx/SubscriptionBag.h"

namespace engine {
class World;
}

namespace app {

class BattleObserver;

// Records every battle of a run that goes from scene to scene, as the window and the
// browser play: each battle's scene is seeded afresh as it is built (the seeds go into its
// replay), and the replay is kept in the folder when the battle is won, lost or left.
class ReplayKeeper {
public:
    ReplayKeeper(engine::World& world, const BattleObserver& observer, ReplayFolder folder);
    // A battle still under way is kept as it stands, unended.
    ~ReplayKeeper();
    ReplayKeeper(const ReplayKeeper&) = delete;
    ReplayKeeper& operator=(const ReplayKeeper&) = delete;

private:
    void OnSceneBuilding(const std::string& scene);
    void AfterFrame();
    void Keep(ReplayRecorder& recorder, const std::string& outcome, const std::string& grade);

    engine::World& _world;
    const BattleObserver& _observer;
    ReplayFolder _folder;
    std::unique_ptr<ReplayRecorder> _recorder;
    // The battle left in this frame; it sees the frame out, as a replay of it will.
    std::unique_ptr<ReplayRecorder> _leaving;
    int _hitsBefore = 0;  // the run's hits before the battle under way
    std::uint64_t _endHook = 0;
    rx::SubscriptionBag _subscriptions;
};

}  // namespace app
