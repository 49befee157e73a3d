/*
 * Calls the subclass's PlayMusic once, when the component starts.
 */
#include "game/sound/music/Music.h"

namespace sound::music {

void Music::Start() { PlayMusic(); }

}  // namespace sound::music
