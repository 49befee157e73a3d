#pragma once

#include <functional>

#include "engine/audio/AudioClip.h"

namespace sound {

// What screens, switches and music ask of the run's audio manager.
class IAudioManager {
public:
    virtual ~IAudioManager() = default;

    virtual void SetMusicEnabled(bool isEnabled) = 0;
    virtual void SetSoundsEnabled(bool isEnabled) = 0;
    // Brings the music down to silence over a second (before leaving a scene), then calls `onEnd`.
    virtual void StartFadeInMusic(std::function<void()> onEnd) = 0;
    // Brings the music back up from silence to its stored level.
    virtual void StartFadeOutMusic() = 0;
    virtual void PlaySound(const engine::audio::Clip& clip, bool interruptOthers) = 0;
    virtual void PlayMusic(const engine::audio::Clip& clip) = 0;
    // `clip` at once, then `music` `delay` seconds later.
    virtual void PlayMusicAfterClip(const engine::audio::Clip& clip, const engine::audio::Clip& music, float delay) = 0;
    virtual void MuteMasterByHalf() = 0;
    virtual void MuteMaster() = 0;
    virtual void ResetMasterVolume() = 0;
    virtual bool IsMusicOn() const = 0;
    virtual bool IsSoundsOn() const = 0;
};

}  // namespace sound
