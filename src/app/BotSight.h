#pragma once

#include <vector>

#include "app/BotSweeps.h"
#include "app/BotView.h"
#include "engine/Ref.h"
#include "engine/Vector.h"
#include "rx/SubscriptionBag.h"

namespace attacks::bullets {
class WarningCircle;
}
namespace attacks::bullets::core {
class Bullet;
}
namespace common {
class Health;
class IPlayerControl;
}
namespace engine {
class Collider;
class Component;
class World;
}
namespace player {
class Player;
class PlayerMovement;
}

namespace app {

// What a player sees of the battle, gathered from outside the game: the hero's
// cell and step, its blinking after a hit, blocked cells, warning circles, and
// every collider that hurts the hero with the motion it showed between frames:
// along a line, or about the centre when that told its last move better.
//
// A collider that hurts counts while it is enabled. A shot on its way to a cell
// counts until it passes that cell, even while it is out of reach (high in its
// arc); one that was never enabled yet (a falling thing over its shadow, one
// still appearing) counts where it is, from when a warning circle under it
// ends if there is one; one that was enabled and is not any more
// is spent (a shot flying on after a miss). A collider that touches the hero
// without hurting it is a pickup; a hurting one that the hero's shots hit away
// from the centre is a target. Bullets that follow one another round the ring
// are expected to go on (BotSweeps).
class BotSight {
public:
    explicit BotSight(engine::World& world);
    BotSight(const BotSight&) = delete;
    BotSight& operator=(const BotSight&) = delete;

    // Takes in the frame just drawn. Bullets and warnings newer than
    // `reactionInSec` are not taken in yet.
    void Look(double reactionInSec);
    const BotView& View() const { return _view; }

    // The hero as the keys steer it; null before the battle and after it.
    common::IPlayerControl* Control() const;
    // Steps the hero began, counted, and the way the last one went: -1 clockwise, +1 counter-clockwise.
    int StepsBegun() const { return _stepsBegun; }
    int LastStepDirection() const { return _lastStepDirection; }

private:
    struct Watched {
        engine::Ref<engine::Collider> collider;
        engine::Ref<attacks::bullets::core::Bullet> bullet;
        double firstSeenAt = -1;
        // The last two sightings, the latest first.
        double seenAt[2] = {0, 0};
        engine::Vec2 seenPosition[2];
        int sightings = 0;
        bool wasEnabled = false;
    };
    struct Warning {
        engine::Ref<attacks::bullets::WarningCircle> circle;
        double firstSeenAt = -1;
    };

    void OnCreated(engine::Component& component);
    void WatchHero(player::PlayerMovement& movement);
    void LookAtHero(double now);
    void LookAtColliders(double now, double reactionInSec, const std::vector<BotThreat>& warnings);
    // The warnings on the screen as threats, from the moment what they announce lands.
    std::vector<BotThreat> LookAtWarnings(double now, double reactionInSec);
    // How it moves on from `at` now, as it moved over the last sightings.
    static void Extrapolate(const Watched& watched, double now, engine::Vec2 at, BotThreat& threat);
    double Now() const;

    engine::World& _world;
    rx::SubscriptionBag _subscriptions;
    BotView _view;

    engine::Ref<player::Player> _player;
    engine::Ref<player::PlayerMovement> _movement;
    engine::Ref<common::Health> _health;
    engine::Ref<engine::Collider> _heroCollider;
    int _shotLayer = -1;  // the layer of the hero's shots; -1 before the battle
    bool _isPlaced = false;
    int _cellAngle = 0;
    double _arrivedAt = 0;
    double _lastDamageAt = -1e9;
    int _stepsBegun = 0;
    int _lastStepDirection = 0;

    std::vector<Watched> _colliders;  // in the order they were made
    BotSweeps _sweeps;
    std::vector<Warning> _warnings;
};

}  // namespace app
