#pragma once

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "rx/SubscriptionBag.h"

namespace sound {

// The hero's own sounds: each shot and each step, played once on `audioSource`
// over whatever it plays. Needs the hero's movement and shooter on its object.
class PlayerSounds : public engine::Cloneable<PlayerSounds> {
public:
    engine::Ref<engine::audio::AudioSource> audioSource;
    engine::audio::Clip shotSound;
    engine::audio::Clip stepSound;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    void Play(const engine::audio::Clip& clip);

    engine::Fresh<rx::SubscriptionBag> _disposable;
};

}  // namespace sound
