#pragma once

#include <cstdint>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine::audio {

// One clip sounding (or waiting to sound) on a source: what the backend plays.
struct Voice {
    std::uint64_t id = 0;
    Clip clip;
    std::string group;
    float volume = 1;
    bool loop = false;
    // A one-shot plays over whatever its source plays; the source's own clip is not one.
    bool oneShot = false;
    // Seconds on the audio clock (the world's unscaled time) at which it starts sounding.
    double startTime = 0;
    bool started = false;
};

}  // namespace engine::audio
