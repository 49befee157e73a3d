/*
 * Holds one clip and supplies the PlayMusic step that the base class calls from Start.
 */
#pragma once

#include "engine/audio/AudioClip.h"
#include "game/sound/music/Music.h"

namespace sound::music {

// One fixed track.
class MainMusic : public engine::Cloneable<MainMusic, Music> {
public:
    engine::audio::Clip musicClip;

protected:
    void PlayMusic() override;
};

}  // namespace sound::music
