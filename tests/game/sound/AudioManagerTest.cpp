/*
 * Checks how the audio manager turns stored volume levels into mixer levels, and how mutes, fades,
 * clips and scene changes act on top of them. Levels run from -80, silent, to 0, full. The
 * player's choices go to the preferences, while mutes and fades move the mixer alone, so a later
 * reset or scene load can bring the stored level back. Tests make a manager through the rig, let a
 * little time run so that it applies the stored levels, then compare mixer, store and the log of
 * played clips.
 */
#include "game/sound/AudioManager.h"

#include <gtest/gtest.h>

#include "AudioRig.h"
#include "engine/audio/AudioClip.h"

namespace {

using engine::Preferences;
using engine::audio::MakeClip;
using sound::AudioManager;

class AudioManagerTest : public sound_test::AudioRig {
protected:
    float Level(const char* key) { return Mixer().GetFloat(key); }
};

TEST_F(AudioManagerTest, FirstStartHasMusicAndSoundsAtFullLevel) {
    auto& manager = MakeManager();
    // Set after the manager is made, so the 0 expected below shows that the levels are applied
    // during the first frames.
    Mixer().SetFloat(AudioManager::MusicVolumeKey, -30);
    Run(0.1f);
    EXPECT_EQ(Level(AudioManager::MusicVolumeKey), 0);
    EXPECT_EQ(Level(AudioManager::SoundsVolumeKey), 0);
    EXPECT_TRUE(manager.IsMusicOn());
    EXPECT_TRUE(manager.IsSoundsOn());
    EXPECT_FALSE(Preferences::Instance().HasKey(AudioManager::MusicVolumeKey)) << "reading stores nothing";
}

TEST_F(AudioManagerTest, SwitchedOffLevelsAreStoredAndHoldAfterARestart) {
    auto& manager = MakeManager();
    Run(0.1f);
    manager.SetMusicEnabled(false);
    manager.SetSoundsEnabled(false);
    EXPECT_EQ(Level(AudioManager::MusicVolumeKey), -80);
    // The fallback of 1 lies outside the range of levels, so a key that was not stored would be
    // noticed.
    EXPECT_EQ(Preferences::Instance().GetFloat(AudioManager::MusicVolumeKey, 1), -80);
    EXPECT_FALSE(manager.IsMusicOn());

    // The next run: a new manager over the store read again from the file.
    world.DestroyImmediate(manager.Object());
    // The mixer outlives the manager. Raising it by hand makes sure that the -80 below comes from
    // the store.
    Mixer().SetFloat(AudioManager::MusicVolumeKey, 0);
    Preferences::Open(folder);
    auto& again = MakeManager();
    Run(0.1f);
    EXPECT_FALSE(again.IsMusicOn());
    EXPECT_FALSE(again.IsSoundsOn());
    EXPECT_EQ(Level(AudioManager::MusicVolumeKey), -80);
    EXPECT_EQ(Level(AudioManager::SoundsVolumeKey), -80);
}

TEST_F(AudioManagerTest, MasterAndMusicMutesTouchOnlyTheMixerAndASceneChangeRestoresTheStoredMusic) {
    world.Scenes().Register("A", [](engine::World&) {});
    auto& manager = MakeManager();
    Run(0.1f);
    manager.MuteMasterByHalf();
    EXPECT_EQ(Level(AudioManager::MasterVolumeKey), -20);
    manager.MuteMaster();
    EXPECT_EQ(Level(AudioManager::MasterVolumeKey), -80);
    manager.MuteMusic();
    EXPECT_EQ(Level(AudioManager::MusicVolumeKey), -80);
    EXPECT_TRUE(manager.IsMusicOn()) << "the stored level is untouched";

    // No music level was stored, so the restored level is the default 0, and it is back without a
    // frame in between.
    world.Scenes().LoadNow("A");
    EXPECT_EQ(Level(AudioManager::MusicVolumeKey), 0);
    EXPECT_EQ(Level(AudioManager::MasterVolumeKey), -80) << "the master is not touched by scene changes";
    manager.ResetMasterVolume();
    EXPECT_EQ(Level(AudioManager::MasterVolumeKey), 0);
    EXPECT_FALSE(Preferences::Instance().HasKey(AudioManager::MasterVolumeKey));
}

TEST_F(AudioManagerTest, ThePlayersMasterIsStoredAndThePanelsMovesActOnTopWithoutOverwritingIt) {
    Preferences::Instance().SetFloat(AudioManager::MasterVolumeKey, -30);
    auto& manager = MakeManager();
    Run(0.1f);
    EXPECT_EQ(Level(AudioManager::MasterVolumeKey), -30) << "the stored level reaches the mixer at start";

    // The welcome panel's half, the pause panel's mute and the way back, each on top of the player's level.
    struct Move {
        void (AudioManager::*move)();
        float mixer;
    };
    // Half lowers the player's level by 20: -30 becomes -50. Mute goes to the floor of -80, and
    // the reset returns to the player's -30, not to 0.
    for (auto [move, mixer] : {Move{&AudioManager::MuteMasterByHalf, -50}, Move{&AudioManager::MuteMaster, -80},
                               Move{&AudioManager::ResetMasterVolume, -30}}) {
        (manager.*move)();
        EXPECT_EQ(Level(AudioManager::MasterVolumeKey), mixer);
        EXPECT_EQ(manager.PlayerMasterVolume(), -30);
    }

    // Changing it while paused keeps the pause's silence until the pause ends.
    manager.MuteMaster();
    // The new level is kept for later while the mute holds; the reset then takes the mixer to -10.
    manager.SetPlayerMasterVolume(-10);
    EXPECT_EQ(Level(AudioManager::MasterVolumeKey), -80);
    manager.ResetMasterVolume();
    EXPECT_EQ(Level(AudioManager::MasterVolumeKey), -10);
    EXPECT_EQ(Preferences::Instance().GetFloat(AudioManager::MasterVolumeKey, 1), -10);

    // Off stays off under the panels' moves, and a damaged stored level is held to the range.
    manager.SetPlayerMasterVolume(-80);
    // -80 less another 20 would be -100, so the result is held at the floor.
    manager.MuteMasterByHalf();
    EXPECT_EQ(Level(AudioManager::MasterVolumeKey), -80);
    // Written past the manager's setter, so the limit of 0 has to be applied on reading.
    Preferences::Instance().SetFloat(AudioManager::MasterVolumeKey, 12);
    EXPECT_EQ(manager.PlayerMasterVolume(), 0);
}

// With sound switched off in the rig, music reads as off whatever is asked: enabling it stores
// nothing and halving the master leaves the mixer at 0. Resetting the music level still reaches
// the mixer.
TEST_F(AudioManagerTest, WithSoundSwitchedOffLevelsReadSilentAndOnlyTheMusicMutesAct) {
    auto& manager = MakeManager(false);
    Run(0.1f);
    EXPECT_EQ(Level(AudioManager::MusicVolumeKey), -80);
    EXPECT_FALSE(manager.IsMusicOn());
    manager.SetMusicEnabled(true);
    manager.MuteMasterByHalf();
    EXPECT_EQ(Level(AudioManager::MasterVolumeKey), 0);
    EXPECT_FALSE(Preferences::Instance().HasKey(AudioManager::MusicVolumeKey));
    manager.ResetMusicVolume();
    EXPECT_EQ(Level(AudioManager::MusicVolumeKey), 0);
}

TEST_F(AudioManagerTest, FadeInBringsTheMusicDownOverASecondAndEndsAFrameLater) {
    auto& manager = MakeManager();
    Run(0.1f);
    std::vector<float> levels;
    int endedAtFrame = -1;
    int frame = 0;
    // Despite its name the fade lowers the music. The callback captures the frame counter by
    // reference, so it records the loop's value at the moment the fade ends.
    manager.StartFadeInMusic([&] { endedAtFrame = frame; });
    levels.push_back(Level(AudioManager::MusicVolumeKey));  // the first step is taken in the starting frame
    for (frame = 1; frame <= 12; ++frame) {
        world.Step(0.1f);
        levels.push_back(Level(AudioManager::MusicVolumeKey));
    }
    // Ten steps of 0.1 s cover 80, so each takes 8: index 0 is -8, index 9 is -80. The callback
    // follows in frame 10.
    for (int i = 0; i < 10; ++i) EXPECT_NEAR(levels[static_cast<std::size_t>(i)], -8.0f * static_cast<float>(i + 1), 1e-3) << i;
    EXPECT_EQ(levels[10], -80);
    EXPECT_EQ(endedAtFrame, 10) << "one frame after -80 was reached";
    EXPECT_TRUE(manager.IsMusicOn()) << "a fade stores nothing";
}

TEST_F(AudioManagerTest, FadeOutBringsTheMusicBackUpAndStandsStillWhileTimeDoes) {
    auto& manager = MakeManager();
    Run(0.1f);
    world.GetClock().SetTimeScale(0);
    // One frame passes at time scale 0 before the fade starts, so no time from a moving frame
    // enters its first step.
    Run(0.1f);
    manager.StartFadeOutMusic();
    Run(1);
    EXPECT_EQ(Level(AudioManager::MusicVolumeKey), -80);
    world.GetClock().SetTimeScale(1);
    Run(0.2f);
    // From -80 to about -26.7 is two thirds of the way in 0.2 s. At that pace the rise takes 0.3
    // s, so the next 0.2 s completes it.
    EXPECT_NEAR(Level(AudioManager::MusicVolumeKey), -80.0f / 3, 1e-3);
    Run(0.2f);
    EXPECT_EQ(Level(AudioManager::MusicVolumeKey), 0);
}

TEST_F(AudioManagerTest, MusicRestartsOnEveryRequestAndAStartClipLeadsIntoTheTrack) {
    auto& manager = MakeManager();
    auto track = MakeClip("track", 30);
    manager.PlayMusic(track);
    Run(0.5f);
    manager.PlayMusic(track);
    Run(0.5f);
    manager.PlayMusicAfterClip(MakeClip("start", 1.2f), MakeClip("battle", 40), 0.8f);
    Run(1);
    // Entries are clip name and frame, at 0.1 s a frame. The battle track starts 0.8 s after the
    // start clip, at 10 + 8 = 18; waiting for the clip's full 1.2 s would give 22.
    EXPECT_EQ(played, (std::vector<std::string>{"track@0", "track@5", "start@10", "battle@18"}));
    EXPECT_TRUE(manager.musicSource->IsPlaying());
}

TEST_F(AudioManagerTest, SoundsPlayOverEachOtherUnlessTheyInterrupt) {
    auto& manager = MakeManager();
    manager.PlaySound(MakeClip("a", 1), false);
    manager.PlaySound(MakeClip("b", 1), false);
    manager.PlaySound(MakeClip("c", 0.2f), true);
    EXPECT_TRUE(manager.soundsSource->IsPlaying());
    // 0.3 s is past the end of c but well within the one second of a and b, so silence means that
    // they were stopped.
    Run(0.3f);
    EXPECT_FALSE(manager.soundsSource->IsPlaying()) << "a and b were cut off by c";
}

TEST_F(AudioManagerTest, TheFirstManagerStaysAcrossLoadsAndALaterOneRemovesItself) {
    world.Scenes().Register("A", [this](engine::World&) { MakeManager(); });
    world.Scenes().LoadNow("A");
    AudioManager* first = AudioManager::Instance();
    ASSERT_NE(first, nullptr);
    world.Scenes().LoadNow("A");
    // Gives the surplus manager of the second load a frame to disappear before the count.
    Run(0.1f);
    EXPECT_EQ(AudioManager::Instance(), first);
    int managers = 0;
    // The surviving manager may sit in the scene kept across loads, so both scenes are counted.
    for (auto* scene : {&world.Scenes().Active(), &world.Scenes().Kept()})
        for (auto& root : scene->Roots()) managers += root->GetComponent<AudioManager>() != nullptr;
    EXPECT_EQ(managers, 1);
}

TEST_F(AudioManagerTest, SingleSourcesAreMadeOncePerKeyAndForgottenWithTheirScene) {
    world.Scenes().Register("A", [](engine::World&) {});
    auto& manager = MakeManager();
    auto* fire = manager.GetSingleSource("fire");
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(manager.GetSingleSource("fire"), fire);
    EXPECT_NE(manager.GetSingleSource("wind"), fire);
    world.Scenes().LoadNow("A");
    // The old source went with its scene, so the key must lead to a new one. Its place in the new
    // scene is checked rather than its address, which could happen to be reused.
    auto* again = manager.GetSingleSource("fire");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(&again->Object().Root(), world.Scenes().Active().Roots().back().get());
}

}  // namespace
