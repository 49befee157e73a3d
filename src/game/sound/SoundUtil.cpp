/*
 * Plays a clip once on a source and schedules the source's own clip behind it.
 */
#include "game/sound/SoundUtil.h"

namespace sound {

void SoundUtil::PlayAudioAfterClip(engine::audio::AudioSource& source, const engine::audio::Clip& clip, float delay) {
    source.PlayOneShot(clip);
    source.PlayDelayed(delay);
}

void SoundUtil::PlayAudioAfterClip(engine::audio::AudioSource& source, const engine::audio::Clip& clip) {
    // A null clip gives a delay of 0.
    PlayAudioAfterClip(source, clip, clip ? clip->lengthInSec : 0.0f);
}

}  // namespace sound
