#pragma once

#include "engine/audio/AudioClip.h"
#include "game/sound/music/Music.h"

namespace sound::music {

// A start clip, then the track `delay` seconds later.
class MainGameMusic : public engine::Cloneable<MainGameMusic, Music> {
public:
    engine::audio::Clip startClip;
    engine::audio::Clip musicClip;
    float delay = 0.8f;

protected:
    void PlayMusic() override;
};

}  // namespace sound::music
