/*
 * Passes its track to the audio manager, if there is one.
 */
#include "game/sound/music/MainMusic.h"

#include "game/sound/AudioManager.h"

namespace sound::music {

void MainMusic::PlayMusic() {
    if (auto* manager = AudioManager::Instance()) manager->PlayMusic(musicClip);
}

}  // namespace sound::music
