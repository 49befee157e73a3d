#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/BattleObserver.h"
#include "app/Bot.h"
#include "app/BotSkill.h"
#include "app/CampaignDriver.h"
#include "app/CommandLine.h"
#include "app/EventLog.h"
#include "app/GameVersion.h"
#include "app/GameSetup.h"
#include "app/Replay.h"
#include "app/ReplayFolder.h"
#include "app/ReplayKeeper.h"
#include "app/SimCommand.h"
#include "content/BattleOptions.h"
#include "content/GameScene.h"
#include "engine/HeadlessInput.h"
#include "engine/Preferences.h"
#include "engine/World.h"
#include "SimRig.h"

namespace {

using app::Replay;
using app::ReplayFolder;
using sim_rig::ScratchFolder;

int ReplayInSim(const std::string& file, std::string& output) {
    app::Command sim = app::MakeSimCommand();
    ::testing::internal::CaptureStdout();
    int code = sim.run(app::CommandLine::Parse({"--replay", file}, sim.options));
    output = ::testing::internal::GetCapturedStdout();
    return code;
}

// The window's run, headless: one world that goes from the menu through the story and the
// tutorial to battle after battle, its panels and the board pressed as a player does, the bot
// at the keys; stopped in the middle of its third battle.
TEST(ReplayKeeper, EveryBattleOfOneLongRunReplaysInAFreshSim) {
    ScratchFolder folder;
    engine::Preferences::Open(folder.Path());
    ReplayFolder replays(folder.Path() / "replays");
    {
        app::EventLog log("");
        engine::World world;
        engine::HeadlessInput input;
        world.SetInputBackend(&input);
        app::BattleObserver observer(world, log);
        app::ReplayKeeper keeper(world, observer, replays);
        app::Bot bot(world, app::BotSkill::FromLevel(1), 5);
        bot.StepByKeys();
        app::CampaignDriver driver(world, input, log);
        world.Service<content::BattleOptions>().welcome = content::BattleOptions::Welcome::FirstBattle;
        app::GameSetup::Open(world, app::GameSetup::StartScene);
        int thirdBattleFrames = 0;
        for (int frame = 0; frame < 60 * 600 && thirdBattleFrames < 300; ++frame) {
            driver.Act();
            world.Step(1.0f / 60);
            if (world.Scenes().ActiveName() == content::GameScene::Name && replays.Recent().size() == 2)
                ++thirdBattleFrames;
        }
        ASSERT_EQ(thirdBattleFrames, 300);
    }
    std::vector<std::filesystem::path> kept = replays.Recent();
    ASSERT_EQ(kept.size(), 3u);
    const char* outcomes[] = {"win", "win", "none"};
    for (std::size_t i = 0; i < kept.size(); ++i) {
        SCOPED_TRACE(kept[i].string());
        Replay replay = Replay::Read(kept[i]);
        EXPECT_EQ(replay.outcome, outcomes[i]);
        EXPECT_EQ(replay.level.level, static_cast<int>(i));
        EXPECT_EQ(replay.welcome, i == 0);
        ASSERT_TRUE(replay.battleStart.has_value());
        std::string output;
        EXPECT_EQ(ReplayInSim(kept[i].string(), output), 0) << output;
        EXPECT_NE(output.find("replay matches"), std::string::npos) << output;
    }
    // Each battle's scene was seeded afresh.
    EXPECT_NE(Replay::Read(kept[0]).battleStart->spriteSeed, Replay::Read(kept[1]).battleStart->spriteSeed);
    // The wins are their levels' best; the battle cut short is none.
    EXPECT_EQ(sim_rig::ReadFile(replays.BestWinPath({0, 0}).string()), sim_rig::ReadFile(kept[0].string()));
    EXPECT_TRUE(replays.HasBestWin({0, 1}));
    EXPECT_FALSE(replays.HasBestWin({0, 2}));
}

Replay Fought(const char* outcome, const char* grade, int hits, int frames, std::optional<int> practice = {}) {
    Replay replay;
    replay.version = app::GameVersion;
    replay.level = {1, 2};
    replay.outcome = outcome;
    replay.grade = grade;
    replay.hits = hits;
    replay.deltas.assign(static_cast<std::size_t>(frames), 1.0f / 60);
    replay.practicePhase = practice;
    return replay;
}

TEST(ReplayFolder, KeepsTheLastTwentyAndTheBestWinOfALevel) {
    ScratchFolder folder;
    ReplayFolder replays(folder.Path() / "replays");
    // Each battle in turn, and the level's best win after it (by its hits and frames; none: still none).
    struct Case {
        Replay battle;
        std::optional<std::pair<int, int>> best;
    };
    const Case cases[] = {
        {Fought("loss", "", 3, 600), std::nullopt},
        {Fought("win", "Silver", 1, 900), std::pair{1, 900}},
        {Fought("win", "Bronze", 2, 300), std::pair{1, 900}},            // a worse grade, however fast
        {Fought("win", "Silver", 1, 800), std::pair{1, 800}},            // as good, faster
        {Fought("win", "Gold", 0, 2000, 1), std::pair{1, 800}},          // practice is no best
        {Fought("win", "Gold", 0, 2000), std::pair{0, 2000}},            // a better grade, however slow
        {Fought("none", "", 0, 100), std::pair{0, 2000}},
    };
    for (const Case& c : cases) {
        replays.Keep(c.battle);
        SCOPED_TRACE(c.battle.outcome + " " + c.battle.grade);
        ASSERT_EQ(replays.HasBestWin({1, 2}), c.best.has_value());
        if (!c.best) continue;
        Replay best = Replay::Read(replays.BestWinPath({1, 2}));
        EXPECT_EQ(best.hits, c.best->first);
        EXPECT_EQ(best.FrameCount(), c.best->second);
    }
    // A best that cannot be read any more gives way to the next win.
    std::ofstream(replays.BestWinPath({1, 2})) << "{\"format\":";
    replays.Keep(Fought("win", "Bronze", 2, 300));
    EXPECT_EQ(Replay::Read(replays.BestWinPath({1, 2})).grade, "Bronze");

    for (int i = 0; i < 20; ++i) replays.Keep(Fought("loss", "", 3, 10 + i));
    std::vector<std::filesystem::path> recent = replays.Recent();
    ASSERT_EQ(recent.size(), ReplayFolder::RecentKept);
    EXPECT_EQ(recent.front().filename(), "battle-000009.replay");
    EXPECT_EQ(recent.back().filename(), "battle-000028.replay");
    EXPECT_EQ(Replay::Read(recent.back()).FrameCount(), 29);
    EXPECT_TRUE(replays.HasBestWin({1, 2}));
}

}  // namespace
