// Bot battles back to back in one world, as a long session plays them: each battle runs to
// its win or loss (or 600 s of game time), then the next level's battle opens in the same
// world. Reports how the process's resident memory grows over them.
//
//   ringbound_battles [BATTLES [LEVEL...]]   default 10000 battles over the nine levels in turn
//
// The first round over the levels fills what the game keeps for good (textures, texts,
// sounds, the pools' high-water marks); the growth is counted from its end. RSS is read
// from /proc/self/status.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/BattleObserver.h"
#include "app/Bot.h"
#include "app/BotSkill.h"
#include "app/EventLog.h"
#include "app/EventLogAnalytics.h"
#include "app/GameSetup.h"
#include "app/LevelChoice.h"
#include "app/PrefsFolder.h"
#include "content/GameScene.h"
#include "engine/AnalyticsService.h"
#include "engine/HeadlessInput.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "game/enemy/common/enemiesList/EnemiesList.h"

namespace {

constexpr float Frame = 1.0f / 60;
constexpr double LongestBattleInSec = 600;

long ResidentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    const long battles = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 10000;
    std::vector<app::LevelChoice> levels;
    for (int i = 2; i < argc; ++i) levels.push_back(app::LevelChoice::Parse(argv[i]));
    if (levels.empty())
        for (const char* level : {"0:0", "0:1", "0:2", "1:0", "1:1", "1:2", "2:0", "2:1", "3:0"})
            levels.push_back(app::LevelChoice::Parse(level));
    const long round = static_cast<long>(levels.size());
    if (battles < round) {
        std::fprintf(stderr, "usage: ringbound_battles [BATTLES [LEVEL...]], at least one battle per level\n");
        return 2;
    }

    // As `ringbound sim --bot` sets up a run: a fresh preferences folder, no log written.
    app::PrefsFolder prefs(std::nullopt);
    engine::Preferences::Open(prefs.Path());
    engine::Random::Seed(1);
    app::EventLog log("");
    engine::ScopedAnalyticsService analytics(std::make_shared<app::EventLogAnalytics>(log));
    engine::World world;
    engine::HeadlessInput input;
    world.SetInputBackend(&input);
    app::BattleObserver observer(world, log);
    app::Bot bot(world, app::BotSkill::FromLevel(1), 1);
    app::GameSetup::Open(world, content::GameScene::Name, levels[0]);

    const auto started = std::chrono::steady_clock::now();
    long afterFirstRound = 0;
    long unfinished = 0;
    for (long battle = 0; battle < battles; ++battle) {
        const double begun = world.GetClock().UnscaledTime();
        // The frame that opens the battle's scene clears the last battle's outcome.
        do world.Step(Frame);
        while (observer.GetOutcome() == app::BattleObserver::Outcome::None &&
               world.GetClock().UnscaledTime() - begun < LongestBattleInSec);
        if (observer.GetOutcome() == app::BattleObserver::Outcome::None) ++unfinished;

        const app::LevelChoice next = levels[static_cast<std::size_t>((battle + 1) % round)];
        enemy::common::enemiesList::EnemiesList::Instance()->SetCurrentEnemy(next.group, next.level);
        world.Scenes().Load(content::GameScene::Name);

        const long done = battle + 1;
        if (done == round) afterFirstRound = ResidentKb();
        if (done == round || done % 1000 == 0 || done == battles) {
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            std::printf("battles=%ld rss_kb=%ld wall_seconds=%.1f unfinished=%ld\n", done, ResidentKb(), seconds,
                        unfinished);
            std::fflush(stdout);
        }
    }
    const long grown = ResidentKb() - afterFirstRound;
    std::printf("grown_kb=%ld over %ld battles after the first round (%.3f KB a battle)\n", grown, battles - round,
                battles > round ? static_cast<double>(grown) / static_cast<double>(battles - round) : 0.0);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
