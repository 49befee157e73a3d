/*
 * Adds one music component at a time to the rig's world, steps it and checks `played`, where each
 * entry joins a clip's name and a time with '@'. The manager is made in the fixture's constructor,
 * ahead of the components. Clips are assigned after AddComponent but before the first step,
 * because the components already start playing during that step.
 */
#include <gtest/gtest.h>

#include "../AudioRig.h"
#include "engine/Random.h"
#include "engine/audio/AudioClip.h"
#include "game/sound/music/MainGameMusic.h"
#include "game/sound/music/MainMusic.h"
#include "game/sound/music/RandomMusic.h"

namespace {

using engine::audio::MakeClip;
using namespace sound::music;

class MusicTest : public sound_test::AudioRig {
protected:
    MusicTest() { MakeManager(); }
};

TEST_F(MusicTest, MainMusicPlaysItsTrackBeforeTheFirstFrame) {
    world.CreateObject("Music").AddComponent<MainMusic>().musicClip = MakeClip("menu", 60);
    world.Step(0.1f);
    EXPECT_EQ(played, (std::vector<std::string>{"menu@1"}));
}

TEST_F(MusicTest, MainGameMusicLeadsInWithItsStartClipByDefaultPointEightSeconds) {
    auto& music = world.CreateObject("Music").AddComponent<MainGameMusic>();
    music.startClip = MakeClip("start", 2);
    music.musicClip = MakeClip("battle", 60);
    // Entries 1 and 9 lie eight apart: the default lead-in of 0.8 s, in tenths of a second.
    Run(1);
    EXPECT_EQ(played, (std::vector<std::string>{"start@1", "battle@9"}));
}

TEST_F(MusicTest, RandomMusicDrawsFromItsVariantsOrPlaysItsOwnClip) {
    struct Case {
        std::vector<std::string> variants;
        std::vector<std::string> allowed;
    };
    const std::vector<Case> cases{{{}, {"authored"}}, {{"only"}, {"only"}}, {{"x", "y", "z"}, {"x", "y", "z"}}};
    // A fixed seed makes the draws repeatable, so whether 12 runs bring up all three variants does
    // not change from one test run to the next.
    engine::Random::Seed(7);
    std::set<std::string> drawn;
    for (const auto& c : cases) {
        for (int run = 0; run < 12; ++run) {
            played.clear();
            auto& music = world.CreateObject("Music").AddComponent<RandomMusic>();
            music.currentClip = MakeClip("authored", 60);
            for (const auto& name : c.variants) music.musicVariants.push_back(MakeClip(name, 60));
            world.Step(0.1f);
            ASSERT_EQ(played.size(), 1u);
            std::string name = played[0].substr(0, played[0].find('@'));
            EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), name), c.allowed.end()) << name;
            if (c.variants.size() > 1) drawn.insert(name);
            // Removed at once so that the next run has a single music object again; `music`
            // dangles from here on.
            world.DestroyImmediate(music.Object());
        }
    }
    EXPECT_EQ(drawn.size(), 3u) << "every variant comes up";
}

}  // namespace
