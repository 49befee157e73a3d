#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/Voice.h"
#include "rx/EventStream.h"
#include "rx/Observable.h"
#include "rx/SubscriptionBag.h"

namespace engine {
class World;
}

namespace engine::audio {

// The world's sound, headless and deterministic: the mixer, and every voice with
// its clip, group and start time. Time is the world's unscaled clock, so sound goes
// on at time scale 0 as a sound card would. A backend, when one is set, is told
// what starts and stops; without one the game runs silent with the same model.
class AudioSystem {
public:
    explicit AudioSystem(World& world);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    AudioMixer& Mixer() { return _mixer; }

    // Seconds on the audio clock.
    double Now() const;

    // A voice of `clip` that starts after `delayInSec`; 0 when there is no clip.
    std::uint64_t Start(Voice voice, float delayInSec);
    void Stop(std::uint64_t voiceId);
    // True from the call that started it until it has played to its end or is stopped.
    bool IsPlaying(std::uint64_t voiceId) const;

    // Voices already sounding are handed to a newly set backend. Null detaches.
    void SetBackend(AudioBackend* backend);

    // Each voice as it starts sounding; the voice lives for the call.
    rx::Observable<const Voice*> ObserveStarted() { return _started.AsObservable(); }

    // The audio phase of a frame: starts the voices that are due and forgets ended ones.
    void Update();

private:
    const Voice* Find(std::uint64_t voiceId) const;
    bool HasEnded(const Voice& voice) const;
    void Sound(Voice& voice);
    float GainOf(const Voice& voice) const;
    void RefreshGains();

    World& _world;
    AudioMixer _mixer;
    std::vector<Voice> _voices;
    std::uint64_t _nextId = 1;
    AudioBackend* _backend = nullptr;
    rx::EventStream<const Voice*> _started;
    rx::SubscriptionBag _subscriptions;
    std::uint64_t _hook = 0;
};

}  // namespace engine::audio
