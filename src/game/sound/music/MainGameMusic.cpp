/*
 * Hands both clips and the delay to the audio manager, if there is one.
 */
#include "game/sound/music/MainGameMusic.h"

#include "game/sound/AudioManager.h"

namespace sound::music {

void MainGameMusic::PlayMusic() {
    if (auto* manager = AudioManager::Instance()) manager->PlayMusicAfterClip(startClip, musicClip, delay);
}

}  // namespace sound::music
