#pragma once

namespace engine {
class World;
}

namespace content {

// How the program wants a battle opened (a world service). Played, the first
// battle of the first chapter opens with the welcome panel; the simulation and
// the tests leave it out unless asked, so key scripts and replays keep their
// times; a screenshot of the panel shows it on any level.
struct BattleOptions {
    enum class Welcome { Never, FirstBattle, Always };

    explicit BattleOptions(engine::World&) {}

    Welcome welcome = Welcome::Never;
    // The first battle's welcome has been shown in this run.
    bool welcomed = false;
};

}  // namespace content
