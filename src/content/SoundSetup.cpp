/*
 * Builds the audio side of a world in stages. The mixer groups and the looping source template are
 * set up first; the audio manager then takes that template by name, so it has to come after.
 * Fighters, the hero and battles get their sound components and clips separately. Sources are tied
 * to the mixer only by group name.
 */
#include "content/SoundSetup.h"

#include "content/SoundClips.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "game/battle/GameController.h"
#include "game/sound/AudioManager.h"
#include "game/sound/BulletSounds.h"
#include "game/sound/DamageSound.h"
#include "game/sound/PlayerSounds.h"
#include "game/sound/SinglePrioritySource.h"
#include "game/sound/music/MainGameMusic.h"

namespace content {

using sound::AudioManager;

namespace {

engine::audio::AudioSource& AddEffectSource(engine::SceneObject& parent, const char* name) {
    auto& source = parent.CreateChild(name).AddComponent<engine::audio::AudioSource>();
    source.output = SoundSetup::SoundsGroup;
    return source;
}

}  // namespace

void SoundSetup::CreateMixer(engine::World& world) {
    auto& mixer = world.Service<engine::audio::AudioSystem>().Mixer();
    // A mixer that has the master group counts as fully set up, so a repeated call adds nothing. A
    // group added below will therefore not reach a mixer that was set up earlier.
    if (mixer.HasGroup(MasterGroup)) return;
    // The master group goes in first because the other two name it as their parent.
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
    // The check takes no world: while a manager exists, a call for any world leaves it as it is
    // and creates nothing.
    if (AudioManager::Instance()) return;
    auto& object = world.CreateObject("AudioManager");
    auto& manager = object.AddComponent<AudioManager>();
    manager.singleSourceTemplate = world.Templates().Get(SingleSourceTemplate);

    // The music source loops and the sounds source is not told to; each feeds its own group, so
    // their levels can be set apart.
    auto& music = object.CreateChild("Music").AddComponent<engine::audio::AudioSource>();
    music.output = MusicGroup;
    music.loop = true;
    manager.musicSource = music;

    auto& sounds = object.CreateChild("Sounds").AddComponent<engine::audio::AudioSource>();
    sounds.output = SoundsGroup;
    manager.soundsSource = sounds;
}

void SoundSetup::AddDamageSound(engine::SceneObject& fighter, const char* clip) {
    auto& source = AddEffectSource(fighter, "DamageSound");
    // Here the clip is stored in the source itself, whereas the hero's sounds below keep two clips
    // beside one shared source.
    source.clip = SoundClips::Get(clip);
    fighter.AddComponent<sound::DamageSound>().damageSound = source;
}

void SoundSetup::AddPlayerSounds(engine::SceneObject& hero) {
    auto& sounds = hero.AddComponent<sound::PlayerSounds>();
    sounds.audioSource = AddEffectSource(hero, "Sounds");
    sounds.shotSound = SoundClips::Get(SoundClips::PlayerShot);
    sounds.stepSound = SoundClips::Get(SoundClips::Step);
}

void SoundSetup::AddBattleSounds(engine::World& world, int chapter, battle::GameController&) {
    AddBattleSounds(world, chapter);
}

void SoundSetup::AddBattleSounds(engine::World& world, int chapter) {
    auto& object = world.CreateObject("Sound");
    auto& music = object.AddComponent<sound::music::MainGameMusic>();
    music.startClip = SoundClips::Get(SoundClips::BattleStart);
    // The chapter needs no range check here, as the lookup clamps it: chapter 5 gets the third
    // track.
    music.musicClip = SoundClips::ChapterMusic(chapter);

    auto& bullets = object.AddComponent<sound::BulletSounds>();
    bullets.warningSound = SoundClips::Get(SoundClips::Warning);
    bullets.landSound = SoundClips::Get(SoundClips::BulletLand);
    bullets.burstSound = SoundClips::Get(SoundClips::BulletBurst);
}

}  // namespace content
