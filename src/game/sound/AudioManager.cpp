/*
 * Keeps one manager alive across scene loads and routes volume changes to the mixer. Music and
 * sound-effect levels go to both the mixer and the preference store, while the master is composed
 * from the player's stored level and a panel level held only in memory. Start pushes the stored
 * levels to the mixer, and each change of the active scene sets the music level again and forgets
 * the keyed sources. Fades run as routines that move the mixer's level frame by frame and leave
 * the stored one alone.
 */
#include "game/sound/AudioManager.h"

#include <algorithm>

#include "engine/Clock.h"
#include "engine/Preferences.h"
#include "engine/World.h"
#include "engine/audio/AudioSystem.h"
#include "game/preferences/OptionsPrefs.h"
#include "game/sound/SinglePrioritySource.h"
#include "game/sound/SoundUtil.h"

namespace sound {

namespace {
engine::Ref<AudioManager> instance;
}  // namespace

AudioManager* AudioManager::Instance() { return instance.Get(); }

void AudioManager::OnCreate() {
    if (AudioManager* first = Instance(); first && first != this) {
        // The run's manager keeps its sources and fades; one brought in again with its scene goes.
        GetWorld().Destroy(*this);
        return;
    }
    instance = this;
    GetWorld().KeepAcrossLoads(Object());
}

void AudioManager::Start() {
    ApplyMaster();
    Mixer().SetFloat(MusicVolumeKey, MusicVolume());
    Mixer().SetFloat(SoundsVolumeKey, SoundsVolume());
    // The callback captures this, so the subscription goes into the bag that OnDestroyed disposes;
    // otherwise it could run on a destroyed manager.
    GetWorld().Scenes().ObserveActiveSceneChanged().Subscribe([this](const std::string&) { OnSceneChanged(); })
        .AddTo(*_subscriptions);
}

void AudioManager::OnDestroyed() { _subscriptions->Dispose(); }

void AudioManager::OnSceneChanged() {
    // Brings the music back to its stored level after a fade to silence or MuteMusic has left the
    // mixer at -80.
    Mixer().SetFloat(MusicVolumeKey, MusicVolume());
    _singleSources->clear();
}

engine::audio::AudioMixer& AudioManager::Mixer() const {
    return GetWorld().Service<engine::audio::AudioSystem>().Mixer();
}

float AudioManager::StoredVolume(const char* key) const {
    return isSoundsEnabled ? engine::Preferences::Instance().GetFloat(key, NormalVolume) : MuteVolume;
}

void AudioManager::SetStoredVolume(const char* key, float volume) {
    if (!isSoundsEnabled) return;
    // The same key names the mixer's parameter and the stored preference, so renaming it affects
    // both.
    Mixer().SetFloat(key, volume);
    engine::Preferences::Instance().SetFloat(key, volume);
}

float AudioManager::MusicVolume() const { return StoredVolume(MusicVolumeKey); }
void AudioManager::SetMusicVolume(float volume) { SetStoredVolume(MusicVolumeKey, volume); }
float AudioManager::SoundsVolume() const { return StoredVolume(SoundsVolumeKey); }
void AudioManager::SetSoundsVolume(float volume) { SetStoredVolume(SoundsVolumeKey, volume); }

bool AudioManager::IsMusicOn() const { return MusicVolume() > MuteVolume; }
bool AudioManager::IsSoundsOn() const { return SoundsVolume() > MuteVolume; }

// The switch stores one of two levels, 0 or -80, replacing whatever level was stored before.
void AudioManager::SetMusicEnabled(bool isEnabled) { SetMusicVolume(isEnabled ? NormalVolume : MuteVolume); }
void AudioManager::SetSoundsEnabled(bool isEnabled) { SetSoundsVolume(isEnabled ? NormalVolume : MuteVolume); }

void AudioManager::SetMasterVolume(float volume) {
    if (!isSoundsEnabled) return;
    // Kept so that a later change of the player's level is composed with the panel level still in
    // force.
    _panelMaster = volume;
    ApplyMaster();
}

float AudioManager::PlayerMasterVolume() const {
    return isSoundsEnabled ? preferences::OptionsPrefs::GetMasterVolume() : MuteVolume;
}

void AudioManager::SetPlayerMasterVolume(float volume) {
    if (!isSoundsEnabled) return;
    preferences::OptionsPrefs::SetMasterVolume(volume);
    ApplyMaster();
}

float AudioManager::ComposedMaster(float player, float panel) {
    // This test matters when one level is above 0: -80 and 10 would otherwise add up to an audible
    // -70.
    if (player <= MuteVolume || panel <= MuteVolume) return MuteVolume;
    // -10 and -20 give -30; -70 and -20 add up to -90 and are held at -80.
    return std::max(MuteVolume, player + panel);
}

void AudioManager::ApplyMaster() {
    if (isSoundsEnabled) Mixer().SetFloat(MasterVolumeKey, ComposedMaster(PlayerMasterVolume(), _panelMaster));
}

void AudioManager::MuteMaster() { SetMasterVolume(MuteVolume); }
void AudioManager::MuteMasterByHalf() { SetMasterVolume(HalfVolume); }
void AudioManager::ResetMasterVolume() { SetMasterVolume(NormalVolume); }

void AudioManager::MuteMusic() { Mixer().SetFloat(MusicVolumeKey, MuteVolume); }
void AudioManager::ResetMusicVolume() { Mixer().SetFloat(MusicVolumeKey, NormalVolume); }

void AudioManager::StartFadeInMusic(std::function<void()> onEnd) {
    StartRoutine(Fade(MusicVolumeKey, MusicVolume(), MuteVolume, FadeInDurationInSec, std::move(onEnd)));
}

void AudioManager::StartFadeOutMusic() {
    StartRoutine(Fade(MusicVolumeKey, MuteVolume, MusicVolume(), FadeOutDurationInSec, nullptr));
}

// The key is taken by value because the routine runs on over later frames, after the caller's
// argument may be gone.
engine::Routine AudioManager::Fade(std::string key, float from, float to, float durationInSec,
                                   std::function<void()> onEnd) {
    float elapsed = 0;
    while (elapsed < durationInSec) {
        elapsed += engine::Time::DeltaTime();
        // From 0 to -80 over one second, 0.25 s gives -20. The clamp keeps a long last frame from
        // overshooting: 1.05 s still ends at -80.
        Mixer().SetFloat(key, from + std::clamp(elapsed / durationInSec, 0.0f, 1.0f) * (to - from));
        co_await engine::NextFrame{};
    }
    // Runs a frame after the final level was set, since the loop waits once more before it ends.
    if (onEnd) onEnd();
}

void AudioManager::PlaySound(const engine::audio::Clip& clip, bool interruptOthers) {
    if (!soundsSource) return;
    if (interruptOthers && soundsSource->IsPlaying()) soundsSource->Stop();
    soundsSource->PlayOneShot(clip);
}

void AudioManager::PlayMusic(const engine::audio::Clip& clip) {
    if (!musicSource) return;
    if (musicSource->IsPlaying()) musicSource->Stop();
    musicSource->clip = clip;
    musicSource->Play();
}

void AudioManager::PlayMusicAfterClip(const engine::audio::Clip& clip, const engine::audio::Clip& music, float delay) {
    if (!musicSource) return;
    if (musicSource->IsPlaying()) musicSource->Stop();
    // The track must be the source's own clip before the call, because that is what
    // PlayAudioAfterClip starts after the delay.
    musicSource->clip = music;
    SoundUtil::PlayAudioAfterClip(*musicSource, clip, delay);
}

SinglePrioritySource* AudioManager::GetSingleSource(const std::string& key) {
    // An entry whose source has been destroyed counts as missing, and the new clone takes its
    // place under the same key.
    if (auto found = _singleSources->find(key); found != _singleSources->end() && found->second)
        return found->second.Get();
    if (!singleSourceTemplate) return nullptr;
    // Into the current scene: the source goes with it, and the next scene change forgets it.
    auto* source = GetWorld().Clone(*singleSourceTemplate).GetComponent<SinglePrioritySource>();
    if (source) (*_singleSources)[key] = *source;
    return source;
}

}  // namespace sound
