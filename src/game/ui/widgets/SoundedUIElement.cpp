/*
 * Both calls hand the clip to the audio manager, one as a one-shot on its sounds source and the
 * other through its PlaySound with the flag set; without a manager neither plays.
 */
#include "game/ui/widgets/SoundedUIElement.h"

#include "engine/audio/AudioSource.h"
#include "game/sound/AudioManager.h"

namespace ui::widgets {

void SoundedUIElement::PlaySound(const engine::audio::Clip& clip) {
    auto* audio = sound::AudioManager::Instance();
    if (!audio || !clip) return;
    if (auto* source = audio->soundsSource.Get()) source->PlayOneShot(clip);
}

void SoundedUIElement::PlaySoundAndInterruptOthers(const engine::audio::Clip& clip) {
    if (auto* audio = sound::AudioManager::Instance()) audio->PlaySound(clip, true);
}

}  // namespace ui::widgets
