/*
 * Times a world frame with sound playing under load. Setup puts a Music and a Sounds group under
 * Master, starts one looping track and creates eight speakers. Each timed pass then starts the
 * one-shots, moves the music level and steps the world, with the benchmark's argument setting how
 * many one-shots start per frame.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"

namespace {

using namespace engine::audio;

// A busy battle's sound: a looping track, and each frame a few short one-shots over
// sources that already play dozens, with a fading level changing every voice's gain.
void BM_AudioFrameWithManyVoices(benchmark::State& state) {
    engine::World world;
    auto& mixer = world.Service<AudioSystem>().Mixer();
    mixer.AddGroup("Master", "Master Volume");
    mixer.AddGroup("Music", "Music Volume", "Master");
    mixer.AddGroup("Sounds", "Sounds Volume", "Master");
    auto& music = world.CreateObject("Music").AddComponent<AudioSource>();
    music.output = "Music";
    music.loop = true;
    music.clip = MakeClip("track", 30);
    music.Play();
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 8; ++i) {
        sources.push_back(&world.CreateObject("Speaker").AddComponent<AudioSource>());
        sources.back()->output = "Sounds";
    }
    const Clip shot = MakeClip("shot", 0.5f);
    const int perFrame = static_cast<int>(state.range(0));
    float level = 0;
    std::size_t next = 0;
    for (auto _ : state) {
        for (int i = 0; i < perFrame; ++i) sources[next++ % sources.size()]->PlayOneShot(shot);
        // Runs -1, -2 and so on to -79, then back to 0, so every frame sets a new value.
        level = level <= -79 ? 0 : level - 1;
        mixer.SetFloat("Music Volume", level);
        world.Step(1.0f / 60);
    }
    // A 0.5 s shot lasts 30 frames of 1/60 s, so 4 a frame gives 120.
    state.SetLabel(std::to_string(perFrame * 30) + " one-shots sounding");
}
BENCHMARK(BM_AudioFrameWithManyVoices)->Arg(1)->Arg(4);

}  // namespace
