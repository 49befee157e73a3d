#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Replay.h"
#include "engine/Ref.h"
#include "rx/SubscriptionBag.h"

namespace battle {
class GameController;
}
namespace engine {
class World;
}
namespace enemy::basis {
class EnemyBase;
}

namespace app {

// What a battle shows as it goes, noted as it changes: the hit points of both
// fighters, the player's cell and the boss's phase. A recorded battle keeps these
// notes; its replay takes them again and names the first frame that differs.
class ReplayWatch {
public:
    // Frames are counted from `origin`, the world's frame count before the battle's first frame.
    ReplayWatch(engine::World& world, std::int64_t origin);
    ReplayWatch(const ReplayWatch&) = delete;
    ReplayWatch& operator=(const ReplayWatch&) = delete;

    // After each frame: notes what changed in it.
    void AfterFrame();
    const std::vector<Replay::Check>& Checks() const { return _checks; }

    // The first difference from the notes of a recording, in words, once one shows;
    // `final` also counts notes the recording has past the frames run.
    std::optional<std::string> FirstDifference(const std::vector<Replay::Check>& recorded, bool final) const;
    // The frame of that difference.
    std::int64_t DifferenceFrame(const std::vector<Replay::Check>& recorded) const;

private:
    void Note(const std::string& what, double value);

    engine::World& _world;
    std::int64_t _origin;
    engine::Ref<battle::GameController> _controller;
    engine::Ref<enemy::basis::EnemyBase> _boss;
    std::optional<double> _playerHealth, _bossHealth, _playerCell, _phase;
    std::optional<float> _pendingPhase;
    std::optional<double> _pendingCell;  // the player's cell as it last moved
    std::vector<Replay::Check> _checks;
    rx::SubscriptionBag _subscriptions;
};

}  // namespace app
