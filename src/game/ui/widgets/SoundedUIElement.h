#pragma once

#include "engine/Component.h"
#include "engine/audio/AudioClip.h"

namespace ui::widgets {

// Plays interface sounds on the audio manager's sound-effects source; controls
// call it as their action with the clip to play.
class SoundedUIElement : public engine::Cloneable<SoundedUIElement> {
public:
    // Once, over whatever is playing.
    static void PlaySound(const engine::audio::Clip& clip);
    // Stops the sound effect that is playing first.
    static void PlaySoundAndInterruptOthers(const engine::audio::Clip& clip);
};

}  // namespace ui::widgets
