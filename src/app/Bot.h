#pragma once

#include <cstdint>

#include "app/BotDangerMap.h"
#include "app/BotSight.h"
#include "app/BotSkill.h"
#include "app/BotTutorial.h"
#include "engine/RandomGenerator.h"
#include "rx/SubscriptionBag.h"

namespace engine {
class World;
}

namespace app {

// Plays the battle as a player would: after every frame it looks at the screen
// (BotSight), maps where the hero would be touched (BotDangerMap), picks the
// safest way with the fewest steps (BotPlanner), and in the next frame asks the
// hero for a step through the same IPlayerControl the keys use. Standing still,
// the hero shoots by itself. Its own random numbers, seeded by the run, decide
// its slips; the game's draws are left alone. In the tutorial it does what each
// lesson asks (BotTutorial).
class Bot {
public:
    Bot(engine::World& world, BotSkill skill, std::uint64_t seed);
    ~Bot();
    Bot(const Bot&) = delete;
    Bot& operator=(const Bot&) = delete;

    // Steps by holding the keys the keyboard steps with (A, D), as a player at the keys
    // does, instead of asking the hero: a recorded run then holds every step in its input.
    void StepByKeys() { _stepsByKeys = true; }

private:
    void Look();
    void Act();
    // A slip now and then: a moment of standing frozen, or one step the wrong way.
    int Slip(int direction);
    void NoticeConfusion();

    engine::World& _world;
    BotSkill _skill;
    engine::RandomGenerator _random;
    BotSight _sight;
    BotDangerMap _map;
    // The tutorial's lessons ask for moves of their own.
    BotTutorial _tutorial;
    // The way to step in the next frame: -1 clockwise, +1 counter-clockwise, 0 none.
    int _press = 0;
    double _frozenUntil = -1;
    // The hero steps the other way than asked while confused; the bot notices and swaps.
    bool _swapped = false;
    int _lastAsked = 0;
    int _stepsSeen = 0;
    bool _stepsByKeys = false;
    std::uint64_t _lookHook = 0;
    std::uint64_t _actHook = 0;
    rx::SubscriptionBag _subscriptions;
};

}  // namespace app
