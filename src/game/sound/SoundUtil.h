#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace sound {

// A clip followed by a source's own clip.
class SoundUtil {
public:
    // `clip` once on `source` at once; the source's own clip starts `delay` seconds later.
    static void PlayAudioAfterClip(engine::audio::AudioSource& source, const engine::audio::Clip& clip, float delay);
    // The same, with the own clip starting as `clip` ends.
    static void PlayAudioAfterClip(engine::audio::AudioSource& source, const engine::audio::Clip& clip);
};

}  // namespace sound
