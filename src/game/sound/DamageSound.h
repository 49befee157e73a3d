#pragma once

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "engine/audio/AudioSource.h"
#include "rx/SubscriptionBag.h"

namespace common {
class Health;
}

namespace sound {

// Plays its sound from the start on every hit its object's Health takes.
class DamageSound : public engine::Cloneable<DamageSound> {
public:
    engine::Ref<engine::audio::AudioSource> damageSound;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    engine::Ref<common::Health> _health;
    engine::Fresh<rx::SubscriptionBag> _disposable;
};

}  // namespace sound
