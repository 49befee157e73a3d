/*
 * Picks a track once at start, keeps it in `currentClip` and plays it through the audio manager.
 */
#include "game/sound/music/RandomMusic.h"

#include "game/sound/AudioManager.h"

namespace sound::music {

void RandomMusic::Start() {
    // An empty list has no valid index to draw.
    if (!musicVariants.empty())
        currentClip = musicVariants[static_cast<std::size_t>(_random.Range(0, static_cast<int>(musicVariants.size())))];
    PlayMusic();
}

void RandomMusic::PlayMusic() {
    if (auto* manager = AudioManager::Instance()) manager->PlayMusic(currentClip);
}

}  // namespace sound::music
