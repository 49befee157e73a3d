#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "engine/audio/AudioClip.h"

namespace engine::audio {

class AudioSystem;

// Plays clips into a mixer group: its own `clip` (looping if `loop`), started by
// Play, and one-shots over whatever it plays. Disabling or destroying the source
// silences it.
class AudioSource : public Cloneable<AudioSource> {
public:
    Clip clip;
    bool loop = false;
    // The mixer group it plays into.
    std::string output;
    // Linear, 0 to 1.
    float volume = 1;

    // Starts `clip` from its beginning, ending what the source's own clip played before.
    void Play();
    // The same, `delayInSec` from now; the source counts as playing while it waits.
    void PlayDelayed(float delayInSec);
    // Plays `oneShot` once over whatever the source plays, at `volumeScale` of its volume.
    void PlayOneShot(const Clip& oneShot, float volumeScale = 1);
    // Ends its own clip and every one-shot.
    void Stop();
    // True while its own clip or any one-shot sounds (or waits to).
    bool IsPlaying() const;

protected:
    void OnDisable() override;

private:
    AudioSystem* System() const;
    void StopOwn();

    // The voices of one live source; a clone starts silent.
    Fresh<std::uint64_t> _own;
    Fresh<std::vector<std::uint64_t>> _oneShots;
};

}  // namespace engine::audio
