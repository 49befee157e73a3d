#pragma once

#include <optional>
#include <memory>
#include <string>
#include <unordered_map>

#include "app/EventLog.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "rx/SubscriptionBag.h"

namespace attacks::bullets::core {
class Bullet;
}
namespace battle {
class TutorialGameController;
}
namespace engine {
class Component;
class World;
}

namespace app {

// Watches a run of the game from outside and writes what happens to an event
// log: scenes, touches, button clicks, the input type, bullets, the player's steps and shots, hit points, phases, the
// tutorial's lessons, the outcome, preference writes and log lines. The game does not know it is there.
class BattleObserver {
public:
    // A tutorial ends completed, by its win or its exit.
    enum class Outcome { None, Win, Loss, Completed };
    // "win", "loss", "completed" or "none", as the sim and replays name them.
    static const char* OutcomeName(Outcome outcome);

    BattleObserver(engine::World& world, EventLog& log);
    ~BattleObserver();
    BattleObserver(const BattleObserver&) = delete;
    BattleObserver& operator=(const BattleObserver&) = delete;

    // The end of the battle under way, or of the last one until another scene opens.
    Outcome GetOutcome() const { return _outcome; }
    // The grade's name of a win ("Gold"), empty otherwise.
    const std::string& Grade() const { return _grade; }
    // Hit points the player lost.
    int PlayerHits() const { return _playerHits; }

private:
    struct TrackedBullet {
        std::string kind;
        std::string templateName;
        bool ended = false;
    };

    void LogTouches();
    void OnCreated(engine::Component& component);
    // Sounds and tracks as they start, and each change of a mixer level.
    void WatchAudio();
    void OnBossDeath();
    void WatchBullet(attacks::bullets::core::Bullet& bullet);
    void OnDestroyed(engine::Component& component);

    engine::World& _world;
    EventLog& _log;
    rx::SubscriptionBag _subscriptions;
    // Live bullets by their component; an entry is shared with the bullet's ending callbacks.
    std::unordered_map<const engine::Component*, std::shared_ptr<TrackedBullet>> _bullets;
    std::optional<int> _stepFrom;
    std::string _stepDirection;
    Outcome _outcome = Outcome::None;
    std::string _grade;
    int _playerHits = 0;
    // In the tutorial the player cannot fall: a death there is no loss. It goes with its scene.
    engine::Ref<battle::TutorialGameController> _tutorialController;
    std::uint64_t _inputHook = 0;
    engine::ScopedLogSink _logSink;
};

}  // namespace app
