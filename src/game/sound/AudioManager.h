#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioSource.h"
#include "game/sound/IAudioManager.h"
#include "rx/SubscriptionBag.h"

namespace engine::audio {
class AudioMixer;
}

namespace sound {

class SinglePrioritySource;

// The run's one owner of sound levels: the mixer's master, music and sound-effect
// levels, the music and sound-effect sources, and the keyed single-clip sources.
// The music and sound-effect levels are stored, and so is the player's own master
// level; the panels' master moves (pause, welcome) act on top of it and are never stored.
class AudioManager : public engine::Cloneable<AudioManager>, public IAudioManager {
public:
    static constexpr const char* MasterVolumeKey = "Master Volume";
    static constexpr const char* MusicVolumeKey = "Music Volume";
    static constexpr const char* SoundsVolumeKey = "Sounds Volume";
    static constexpr float NormalVolume = 0;
    static constexpr float HalfVolume = -20;
    static constexpr float MuteVolume = -80;
    static constexpr float FadeInDurationInSec = 1;
    static constexpr float FadeOutDurationInSec = 0.3f;

    // Off: every level reads -80 and nothing changes the stored levels or the master.
    bool isSoundsEnabled = true;
    // Cloned into the current scene for each key of GetSingleSource.
    engine::Ref<engine::SceneObject> singleSourceTemplate;
    engine::Ref<engine::audio::AudioSource> musicSource;
    engine::Ref<engine::audio::AudioSource> soundsSource;

    // The first manager of the run; null before it is created and once it is destroyed.
    static AudioManager* Instance();

    float MusicVolume() const;
    void SetMusicVolume(float volume);
    float SoundsVolume() const;
    void SetSoundsVolume(float volume);
    // The panels' master level, added to the player's on the mixer.
    void SetMasterVolume(float volume);
    // The player's master level, stored; -80 is off whatever the panels do.
    float PlayerMasterVolume() const;
    void SetPlayerMasterVolume(float volume);
    // What the mixer's master gets from the two: decibels add, and either at -80 silences.
    static float ComposedMaster(float player, float panel);
    // The mixer's music level only, not stored, whether or not sound is enabled.
    void MuteMusic();
    void ResetMusicVolume();

    void SetMusicEnabled(bool isEnabled) override;
    void SetSoundsEnabled(bool isEnabled) override;
    void StartFadeInMusic(std::function<void()> onEnd) override;
    void StartFadeOutMusic() override;
    void PlaySound(const engine::audio::Clip& clip, bool interruptOthers) override;
    void PlayMusic(const engine::audio::Clip& clip) override;
    void PlayMusicAfterClip(const engine::audio::Clip& clip, const engine::audio::Clip& music, float delay) override;
    void MuteMasterByHalf() override;
    void MuteMaster() override;
    void ResetMasterVolume() override;
    bool IsMusicOn() const override;
    bool IsSoundsOn() const override;

    // The single source of `key`, cloned from the template into the current scene on
    // first request; null without a template.
    SinglePrioritySource* GetSingleSource(const std::string& key);

protected:
    void OnCreate() override;
    void Start() override;
    void OnDestroyed() override;

private:
    engine::audio::AudioMixer& Mixer() const;
    float StoredVolume(const char* key) const;
    void SetStoredVolume(const char* key, float volume);
    void OnSceneChanged();
    void ApplyMaster();
    // Moves a mixer level from `from` to `to` over `durationInSec` of game time, then runs `onEnd`.
    engine::Routine Fade(std::string key, float from, float to, float durationInSec, std::function<void()> onEnd);

    engine::Fresh<std::unordered_map<std::string, engine::Ref<SinglePrioritySource>>> _singleSources;
    engine::Fresh<rx::SubscriptionBag> _subscriptions;
    float _panelMaster = NormalVolume;
};

}  // namespace sound
