#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine::audio {

// The clip manifest (audio.json): every clip's name, file and length. Needs no
// audio device, so the headless game knows how long each clip plays.
class AudioCatalog {
public:
    static constexpr const char* ManifestName = "audio.json";

    AudioCatalog() = default;
    // Reads `<audioDirectory>/audio.json`; throws std::runtime_error on a missing or malformed manifest.
    static AudioCatalog Load(const std::filesystem::path& audioDirectory);

    void Add(Clip clip);
    // Null for an unknown name.
    Clip Find(std::string_view name) const;
    const std::map<std::string, Clip, std::less<>>& All() const { return _clips; }

    // The catalog of the running program, set once at start-up; empty until then.
    static const AudioCatalog& Shared();
    static void SetShared(AudioCatalog catalog);

private:
    std::map<std::string, Clip, std::less<>> _clips;
};

}  // namespace engine::audio
