#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "engine/audio/AudioClip.h"
#include "rx/SubscriptionBag.h"

namespace sound {

// The sounds of the boss's attacks in a battle, through the audio manager's
// sound-effect source: a warning circle appearing, something landing where a
// circle warned of it (the circle goes as it lands), and a bomb bursting. A sound
// plays at most once per frame however many bullets make it: a volley over three
// cells is one chime, not three on top of each other.
class BulletSounds : public engine::Cloneable<BulletSounds> {
public:
    engine::audio::Clip warningSound;
    engine::audio::Clip landSound;
    engine::audio::Clip burstSound;

protected:
    void OnCreate() override;
    void OnDestroyed() override;

private:
    void OnComponentCreated(engine::Component& component);
    void OnComponentDestroyed(engine::Component& component);
    void Play(const engine::audio::Clip& clip);

    engine::Fresh<std::map<std::string, std::int64_t>> _lastFrameOf;
    engine::Fresh<rx::SubscriptionBag> _disposable;
};

}  // namespace sound
