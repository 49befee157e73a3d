/*
 * Gives the sound tests common ground: a world whose time moves when a test steps it, and a log of
 * the clips that start. A test builds its objects, calls Run to let frames pass, then compares
 * `played` with the expected list. Preferences are shared by the whole process, so the rig points
 * them at a folder of its own and back to the default one when the test ends.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Preferences.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "game/sound/AudioManager.h"
#include "game/sound/SinglePrioritySource.h"

namespace sound_test {

// A world with the mixer of three groups, a fresh preferences folder, and what
// plays written down as "clip@tenths of a second".
class AudioRig : public testing::Test {
protected:
    AudioRig() {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        // Process id, suite and test name keep the folders of tests running side by side apart.
        // Emptying the folder before Open keeps leftovers from being read as stored levels.
        folder = std::filesystem::temp_directory_path() /
                 ("ringbound-sound-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(folder);
        engine::Preferences::Open(folder);
        auto& mixer = Mixer();
        mixer.AddGroup("Master", sound::AudioManager::MasterVolumeKey);
        mixer.AddGroup("Music", sound::AudioManager::MusicVolumeKey, "Master");
        mixer.AddGroup("Sounds", sound::AudioManager::SoundsVolumeKey, "Master");
        world.Service<engine::audio::AudioSystem>().ObserveStarted().Subscribe([this](const engine::audio::Voice* v) {
            played.push_back(v->clip->name + "@" + std::to_string(Tenths()));
        });
    }
    ~AudioRig() override {
        // Preferences leave the folder before it is deleted, so the shared instance is not left on
        // a missing path.
        engine::Preferences::Open(engine::Preferences::DefaultFolder());
        std::filesystem::remove_all(folder);
    }

    engine::audio::AudioMixer& Mixer() { return world.Service<engine::audio::AudioSystem>().Mixer(); }
    // Adding 0.5 rounds to the nearest tenth: a summed time of 0.79999 gives 8, where truncation
    // alone would give 7. Unscaled time keeps the stamps moving while a test has stopped the
    // clock.
    int Tenths() { return static_cast<int>(world.GetClock().UnscaledTime() * 10 + 0.5); }

    // The manager as the start scene authors it: two sources and a single-source template.
    sound::AudioManager& MakeManager(bool isSoundsEnabled = true) {
        auto& object = world.CreateObject("AudioManager");
        auto& manager = object.AddComponent<sound::AudioManager>();
        manager.isSoundsEnabled = isSoundsEnabled;
        auto& music = object.CreateChild("Music").AddComponent<engine::audio::AudioSource>();
        music.output = "Music";
        music.loop = true;
        auto& sounds = object.CreateChild("Sounds").AddComponent<engine::audio::AudioSource>();
        sounds.output = "Sounds";
        manager.musicSource = music;
        manager.soundsSource = sounds;
        // A test may call this more than once in one world, for a restart or from a scene's
        // builder, so the template is made on the first call and reused later.
        if (!world.Templates().Find("SingleSource")) {
            auto& single = world.Templates().Create("SingleSource");
            single.AddComponent<engine::audio::AudioSource>().loop = true;
            single.AddComponent<sound::SinglePrioritySource>();
        }
        manager.singleSourceTemplate = world.Templates().Get("SingleSource");
        return manager;
    }

    void Run(float seconds, float frame = 0.1f) {
        // The frame count is rounded, so Run(0.3f) is three frames even if the division comes out
        // just under 3.
        for (int i = 0, frames = static_cast<int>(seconds / frame + 0.5f); i < frames; ++i) world.Step(frame);
    }

    std::filesystem::path folder;
    engine::World world;
    std::vector<std::string> played;
};

}  // namespace sound_test
