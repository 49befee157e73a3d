#include "content/SoundSetup.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "game/sound/AudioManager.h"
#include "game/sound/SinglePrioritySource.h"

namespace content {

using sound::AudioManager;

void SoundSetup::CreateMixer(engine::World& world) {
    auto& mixer = world.Service<engine::audio::AudioSystem>().Mixer();
    if (mixer.HasGroup(MasterGroup)) return;
    mixer.AddGroup(MasterGroup, AudioManager::MasterVolumeKey);
    mixer.AddGroup(MusicGroup, AudioManager::MusicVolumeKey, MasterGroup);
    mixer.AddGroup(SoundsGroup, AudioManager::SoundsVolumeKey, MasterGroup);
}

void SoundSetup::CreateTemplates(engine::World& world) {
    auto& single = world.Templates().Create(SingleSourceTemplate);
    auto& source = single.AddComponent<engine::audio::AudioSource>();
    source.output = SoundsGroup;
    source.loop = true;
    single.AddComponent<sound::SinglePrioritySource>();
}

void SoundSetup::AddAudioManager(engine::World& world) {
    if (AudioManager::Instance()) return;
    auto& object = world.CreateObject("AudioManager");
    auto& manager = object.AddComponent<AudioManager>();
    manager.singleSourceTemplate = world.Templates().Get(SingleSourceTemplate);

    auto& music = object.CreateChild("Music").AddComponent<engine::audio::AudioSource>();
    music.output = MusicGroup;
    music.loop = true;
    manager.musicSource = music;

    auto& sounds = object.CreateChild("Sounds").AddComponent<engine::audio::AudioSource>();
    sounds.output = SoundsGroup;
    manager.soundsSource = sounds;
}

}  // namespace content
