#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/Replay.h"
#include "app/ReplayInput.h"
#include "app/ReplayWatch.h"
#include "rx/SubscriptionBag.h"

namespace engine {
class World;
}

namespace app {

// A replay's battle played again in a world: the recorded input, the battle's scene seeded
// and timed as it was, each recorded frame stepped with its own delta and compared with what
// the recording saw. `sim --replay` and the replay window play through it.
class ReplayedBattle {
public:
    // Before the battle's scene opens. The replay's settings and first seed are the
    // caller's to store before the world is made.
    ReplayedBattle(engine::World& world, const Replay& replay);
    ~ReplayedBattle();
    ReplayedBattle(const ReplayedBattle&) = delete;
    ReplayedBattle& operator=(const ReplayedBattle&) = delete;

    // Opens the battle as it was opened: its level, its welcome panel, its practice phase.
    void Open();
    // Steps the next recorded frame and compares it; false (stepping nothing) once every
    // frame has run or the run has left the recording.
    bool StepFrame();
    std::int64_t Frame() const { return _frame; }
    bool Ended() const { return _frame >= _replay.FrameCount() || _divergence.has_value(); }

    // After the last frame: "replay diverged at frame N: ..." when the run left the
    // recording or ended otherwise than it (as the caller saw it end); nothing when it matched.
    std::optional<std::string> Verdict(const std::string& outcome, const std::string& grade, int hits) const;

private:
    engine::World& _world;
    const Replay& _replay;
    ReplayInput _input;
    ReplayWatch _watch;
    std::int64_t _frame = 0;
    std::optional<std::string> _divergence;
    bool _started = false;
    rx::SubscriptionBag _subscriptions;
};

}  // namespace app
