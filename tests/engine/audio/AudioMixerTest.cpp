/*
 * Checks a mixer whose groups form a tree and whose levels are set in decibels by parameter name.
 * The fixture builds a master with two groups below it and records each level change it is told
 * of, so the tests can check gains, limits and notifications.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::audio::AudioMixer;

class AudioMixerTest : public testing::Test {
protected:
    AudioMixerTest() {
        // Parents have to be added first, since an unknown parent throws.
        mixer.AddGroup("Master", "Master Volume");
        mixer.AddGroup("Music", "Music Volume", "Master");
        mixer.AddGroup("Sounds", "Sounds Volume", "Master");
        mixer.ObserveLevel().Subscribe([this](const AudioMixer::LevelChange* change) { changes.push_back(*change); });
    }
    AudioMixer mixer;
    std::vector<AudioMixer::LevelChange> changes;
};

TEST_F(AudioMixerTest, GainsMultiplyDownTheTreeAndMinusEightyIsSilence) {
    EXPECT_FLOAT_EQ(mixer.Gain("Music"), 1);
    mixer.SetFloat("Master Volume", -20);
    mixer.SetFloat("Music Volume", -6);
    EXPECT_NEAR(mixer.Gain("Master"), 0.1f, 1e-6);
    // A level of -20 dB is a factor of 10^(-20/20) = 0.1, and -6 dB is 10^(-6/20) = 0.501187.
    EXPECT_NEAR(mixer.Gain("Music"), 0.1f * 0.501187f, 1e-6);
    EXPECT_NEAR(mixer.Gain("Sounds"), 0.1f, 1e-6);
    mixer.SetFloat("Master Volume", -80);
    // By the formula -80 dB would leave 0.0001, but the lowest level counts as exactly zero, for
    // the groups below too.
    EXPECT_EQ(mixer.Gain("Music"), 0);
    EXPECT_EQ(mixer.Gain("Sounds"), 0);
    EXPECT_EQ(mixer.Gain("Nowhere"), 0);
}

TEST_F(AudioMixerTest, LevelsStayWithinRangeAndOnlyChangesAreTold) {
    EXPECT_TRUE(mixer.SetFloat("Music Volume", -200));
    EXPECT_EQ(mixer.GetFloat("Music Volume"), -80);
    // The level was already limited to -80, so this call reports no change.
    mixer.SetFloat("Music Volume", -80);
    mixer.SetFloat("Sounds Volume", 50);
    EXPECT_EQ(mixer.GetFloat("Sounds Volume"), 20);
    EXPECT_FALSE(mixer.SetFloat("Voice Volume", -10));
    EXPECT_EQ(mixer.GetFloat("Voice Volume"), -80);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].group, "Music");
    EXPECT_EQ(changes[0].db, -80);
    EXPECT_EQ(changes[1].group, "Sounds");
    EXPECT_EQ(changes[1].db, 20);
}

TEST_F(AudioMixerTest, GroupsNeedAKnownParentAndAName) {
    EXPECT_THROW(mixer.AddGroup("Voice", "Voice Volume", "Nowhere"), std::logic_error);
    EXPECT_THROW(mixer.AddGroup("Music", "Other Volume"), std::logic_error);
}

}  // namespace
