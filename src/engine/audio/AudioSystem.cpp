/*
 * Holds the list of voices and moves each from waiting to sounding to ended by comparing its start
 * time with the world's clock. Start adds a voice and sounds it at once if it has no delay;
 * otherwise Update, hooked into the audio phase of the frame, does so when it is due. The backend
 * and the subscribers are told from Sound, while mixer changes reach sounding voices through
 * RefreshGains.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/World.h"

namespace engine::audio {

AudioSystem::AudioSystem(World& world) : _world(world) {
    _hook = world.AddHook(FramePhase::Audio, [this] { Update(); });
    _mixer.ObserveLevel().Subscribe([this](const AudioMixer::LevelChange*) { RefreshGains(); }).AddTo(_subscriptions);
}

AudioSystem::~AudioSystem() { _world.RemoveHook(_hook); }

double AudioSystem::Now() const { return _world.GetClock().UnscaledTime(); }

std::uint64_t AudioSystem::Start(Voice voice, float delayInSec) {
    if (!voice.clip) return 0;
    // Ids count up from 1 and are not reused, so 0 can mean "no voice" and a stale id matches
    // nothing.
    voice.id = _nextId++;
    voice.startTime = Now() + std::max(0.0f, delayInSec);
    voice.started = false;
    _voices.push_back(std::move(voice));
    // The id is read before Sound, whose subscribers may add voices and so move the vector's
    // elements.
    std::uint64_t id = _voices.back().id;
    if (delayInSec <= 0) Sound(_voices.back());
    return id;
}

void AudioSystem::Sound(Voice& voice) {
    voice.started = true;
    if (_backend) _backend->Start(voice, GainOf(voice));
    // After OnNext the reference `voice` may dangle, so nothing may use it from there on.
    Voice copy = voice;  // a subscriber may start more voices
    _started.OnNext(&copy);
}

void AudioSystem::Stop(std::uint64_t voiceId) {
    auto found = std::find_if(_voices.begin(), _voices.end(), [&](const Voice& v) { return v.id == voiceId; });
    if (found == _voices.end()) return;
    // A voice still waiting was never given to the backend.
    if (found->started && _backend) _backend->Stop(voiceId);
    _voices.erase(found);
}

const Voice* AudioSystem::Find(std::uint64_t voiceId) const {
    auto found = std::find_if(_voices.begin(), _voices.end(), [&](const Voice& v) { return v.id == voiceId; });
    return found == _voices.end() ? nullptr : &*found;
}

bool AudioSystem::HasEnded(const Voice& voice) const {
    // A 2.5 second clip started at 10 ends at 12.5; a looping or waiting voice never counts as
    // ended.
    return voice.started && !voice.loop && Now() >= voice.startTime + voice.clip->lengthInSec;
}

bool AudioSystem::IsPlaying(std::uint64_t voiceId) const {
    const Voice* voice = Find(voiceId);
    // An ended voice stays in the list until the next Update, so being found is not enough.
    return voice && !HasEnded(*voice);
}

void AudioSystem::SetBackend(AudioBackend* backend) {
    _backend = backend;
    if (!_backend) return;
    for (const Voice& voice : _voices)
        if (voice.started && !HasEnded(voice)) _backend->Start(voice, GainOf(voice));
}

void AudioSystem::Update() {
    std::erase_if(_voices, [this](const Voice& v) { return HasEnded(v); });
    // Starting may add voices; the new ones wait for their own time.
    std::vector<std::uint64_t> due;
    // Ids are collected instead of pointers, because a subscriber called from Sound may start or
    // stop voices; each one is looked up again and skipped if it is gone.
    for (const Voice& voice : _voices)
        if (!voice.started && Now() >= voice.startTime) due.push_back(voice.id);
    for (std::uint64_t id : due) {
        auto found = std::find_if(_voices.begin(), _voices.end(), [&](const Voice& v) { return v.id == id; });
        if (found != _voices.end()) Sound(*found);
    }
}

float AudioSystem::GainOf(const Voice& voice) const { return voice.volume * _mixer.Gain(voice.group); }

void AudioSystem::RefreshGains() {
    if (!_backend) return;
    // Waiting voices are left out, since Sound works out their gain when they start.
    for (const Voice& voice : _voices)
        if (voice.started) _backend->SetGain(voice.id, GainOf(voice));
}

}  // namespace engine::audio
