#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine::audio {

// A sound to play: its name, its length in seconds and the file its samples come from.
// The headless model needs only the name and the length; the SDL backend decodes the file.
struct AudioClip {
    std::string name;
    float lengthInSec = 0;
    std::filesystem::path file;
};

// Clips are shared and never change once made; a missing clip is null and plays nothing.
using Clip = std::shared_ptr<const AudioClip>;

inline Clip MakeClip(std::string name, float lengthInSec, std::filesystem::path file = {}) {
    return std::make_shared<const AudioClip>(AudioClip{std::move(name), lengthInSec, std::move(file)});
}

}  // namespace engine::audio
