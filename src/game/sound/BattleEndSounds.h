#pragma once

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "engine/audio/AudioClip.h"
#include "rx/SubscriptionBag.h"

namespace battle {
class GameController;
}

namespace sound {

// The end of a battle heard: the music falls away and the win or the defeat sting
// plays on the audio manager's sound-effect source.
class BattleEndSounds : public engine::Cloneable<BattleEndSounds> {
public:
    engine::Ref<battle::GameController> gameController;
    engine::audio::Clip winSound;
    engine::audio::Clip defeatSound;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    void End(const engine::audio::Clip& sting);

    bool _isEnded = false;
    engine::Fresh<rx::SubscriptionBag> _disposable;
};

}  // namespace sound
