/*
 * Turns play and stop calls into voices of the world's AudioSystem and remembers only their ids:
 * one for the source's own clip, a list for its one-shots. Starting goes through System(), which
 * refuses an inactive source; stopping does not, so OnDisable can still silence everything.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/World.h"
#include "engine/audio/AudioSystem.h"

namespace engine::audio {

AudioSystem* AudioSource::System() const {
    // A template is never played; a source outside a running world has nowhere to play.
    if (Object().IsTemplate() || !IsActiveAndEnabled()) return nullptr;
    return &GetWorld().Service<AudioSystem>();
}

void AudioSource::Play() { PlayDelayed(0); }

void AudioSource::PlayDelayed(float delayInSec) {
    AudioSystem* system = System();
    if (!system) return;
    // The old voice ends even if the clip is null; Start then returns 0, which marks the slot as
    // empty.
    StopOwn();
    *_own = system->Start(Voice{0, clip, output, volume, loop, false}, delayInSec);
}

void AudioSource::PlayOneShot(const Clip& oneShot, float volumeScale) {
    AudioSystem* system = System();
    if (!system) return;
    // Ids of finished one-shots are dropped here, so the list does not grow with every shot.
    std::erase_if(*_oneShots, [system](std::uint64_t id) { return !system->IsPlaying(id); });
    // The volume is fixed at the start: 0.5 at a scale of 0.5 plays at 0.25.
    if (std::uint64_t id = system->Start(Voice{0, oneShot, output, volume * volumeScale, false, true}, 0))
        _oneShots->push_back(id);
}

void AudioSource::StopOwn() {
    if (*_own) GetWorld().Service<AudioSystem>().Stop(*_own);
    *_own = 0;
}

void AudioSource::Stop() {
    // With no ids held, the world is not asked for its audio system at all.
    if (!*_own && _oneShots->empty()) return;
    AudioSystem& system = GetWorld().Service<AudioSystem>();
    StopOwn();
    for (std::uint64_t id : *_oneShots) system.Stop(id);
    _oneShots->clear();
}

bool AudioSource::IsPlaying() const {
    if (!*_own && _oneShots->empty()) return false;
    AudioSystem& system = GetWorld().Service<AudioSystem>();
    if (*_own && system.IsPlaying(*_own)) return true;
    return std::any_of(_oneShots->begin(), _oneShots->end(), [&](std::uint64_t id) { return system.IsPlaying(id); });
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine::audio
