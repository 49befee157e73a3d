#pragma once

#include <cstdint>

#include "engine/audio/Voice.h"

namespace engine::audio {

// Where the voices of the headless model become sound (SdlAudio). The model
// decides what plays and when; a backend only follows it.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // The voice starts sounding now at the given linear gain (its volume through the mixer).
    virtual void Start(const Voice& voice, float gain) = 0;
    virtual void Stop(std::uint64_t voiceId) = 0;
    virtual void SetGain(std::uint64_t voiceId, float gain) = 0;
};

}  // namespace engine::audio
