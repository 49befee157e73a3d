/*
 * Drives an AudioSource inside a World and checks when its clips start, how long it counts as
 * playing and what a backend is told. The fixture puts the source in a Sounds group under Master,
 * gives it a one-second clip and logs started voices; tests then advance time through Run. The
 * first four tests compare that log, the last one the calls a recording backend gets.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/audio/AudioSystem.h"

namespace {

using namespace engine::audio;

// Remembers what a backend was told, in order.
class RecordingAudioBackend : public AudioBackend {
public:
    void Start(const Voice& voice, float gain) override {
        // std::to_string prints six decimals, so the first four characters keep two of them: a
        // gain of 0.5 is logged as 0.50.
        log.push_back("start " + voice.clip->name + " " + std::to_string(gain).substr(0, 4));
    }
    void Stop(std::uint64_t) override { log.push_back("stop"); }
    void SetGain(std::uint64_t, float gain) override { log.push_back("gain " + std::to_string(gain).substr(0, 4)); }
    std::vector<std::string> log;
};

class AudioSourceTest : public testing::Test {
protected:
    AudioSourceTest() {
        system().Mixer().AddGroup("Master", "Master Volume");
        system().Mixer().AddGroup("Sounds", "Sounds Volume", "Master");
        // An entry holds the clip's name and the unscaled time in tenths of a second. Adding 0.5
        // before the cast rounds away the drift of summed float steps, so a start after eight
        // steps reads hum@8.
        system().ObserveStarted().Subscribe([this](const Voice* v) {
            started.push_back(v->clip->name + "@" + std::to_string(static_cast<int>(world.GetClock().UnscaledTime() * 10 + 0.5)));
        });
        source = &world.CreateObject("Speaker").AddComponent<AudioSource>();
        source->output = "Sounds";
        source->clip = MakeClip("hum", 1.0f);
    }
    AudioSystem& system() { return world.Service<AudioSystem>(); }
    void Run(float seconds) {
        // The 0.5f rounds to whole steps: Run(0.7f) makes seven of them even if the product falls
        // just below 7.
        for (int i = 0, frames = static_cast<int>(seconds * 10 + 0.5f); i < frames; ++i) world.Step(0.1f);
    }

    engine::World world;
    AudioSource* source = nullptr;
    std::vector<std::string> started;
};

TEST_F(AudioSourceTest, OwnClipPlaysForItsLengthOrLoopsUntilStopped) {
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    Run(0.9f);
    EXPECT_TRUE(source->IsPlaying());
    Run(0.1f);
    EXPECT_FALSE(source->IsPlaying());

    source->loop = true;
    source->Play();
    Run(5);
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(started, (std::vector<std::string>{"hum@0", "hum@10"}));
}

TEST_F(AudioSourceTest, OneShotsSoundOverTheOwnClipAndStopEndsThemAll) {
    source->Play();
    source->PlayOneShot(MakeClip("ping", 0.3f));
    source->PlayOneShot(MakeClip("ping", 0.3f));
    Run(0.5f);
    // A second Play restarts the own clip and leaves one-shots alone.
    source->PlayOneShot(MakeClip("long", 3.0f));
    source->Play();
    // At 2.0 s the own clip, restarted at 0.5 s, has been over since 1.5 s; the long one-shot
    // lasts until 3.5 s.
    Run(1.5f);
    EXPECT_TRUE(source->IsPlaying()) << "the long one-shot still sounds";
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    source->PlayOneShot(nullptr);
    EXPECT_FALSE(source->IsPlaying()) << "a missing clip plays nothing";
    EXPECT_EQ(started, (std::vector<std::string>{"hum@0", "ping@0", "ping@0", "long@5", "hum@5"}));
}

TEST_F(AudioSourceTest, DelayedPlayWaitsOnTheUnscaledClock) {
    world.GetClock().SetTimeScale(0);
    source->PlayDelayed(0.8f);
    EXPECT_TRUE(source->IsPlaying());
    Run(0.7f);
    EXPECT_TRUE(started.empty());
    Run(0.1f);
    EXPECT_EQ(started, (std::vector<std::string>{"hum@8"}));
    Run(1.0f);
    EXPECT_FALSE(source->IsPlaying()) << "sound goes on at time scale 0, as a sound card does";
}

TEST_F(AudioSourceTest, DisablingOrDestroyingSilencesAndAClonePlaysNothingOfTheOriginal) {
    source->loop = true;
    source->Play();
    auto& copy = world.Clone(*source, {}, 0);
    EXPECT_FALSE(copy.IsPlaying());
    source->Object().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_FALSE(source->IsPlaying()) << "an inactive source does not play";
    copy.Play();
    world.DestroyImmediate(copy.Object());
    Run(0.1f);
    EXPECT_EQ(started, (std::vector<std::string>{"hum@0", "hum@0"}));
}

TEST_F(AudioSourceTest, BackendFollowsTheModelAndTheMixer) {
    RecordingAudioBackend backend;
    source->loop = true;
    source->volume = 0.5f;
    source->Play();
    system().SetBackend(&backend);  // what sounds already is handed over
    system().Mixer().SetFloat("Master Volume", -20);
    source->PlayDelayed(0.2f);
    Run(0.2f);
    source->Stop();
    // The backend is a local while the world belongs to the fixture and outlives it, so it is
    // taken away before the test returns.
    system().SetBackend(nullptr);
    // Half volume starts at 0.50; -20 dB is a factor of 0.1, hence 0.05. The delayed play ends the
    // sounding voice before its own start.
    EXPECT_EQ(backend.log, (std::vector<std::string>{"start hum 0.50", "gain 0.05", "stop", "start hum 0.05", "stop"}));
}

}  // namespace
