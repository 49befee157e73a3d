/*
 * Turns the JSON clip manifest into a name-to-clip map and keeps one such map for the whole
 * program. Load fills a local catalog and returns it only when every entry has been read, so a bad
 * manifest never yields half a catalog. The caller hands the result to SetShared, and Shared then
 * gives read access to it.
 */
#include "engine/audio/AudioCatalog.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace engine::audio {

namespace {
AudioCatalog& SharedCatalog() {
    static AudioCatalog catalog;
    return catalog;
}
}  // namespace

AudioCatalog AudioCatalog::Load(const std::filesystem::path& audioDirectory) {
    const auto manifest = audioDirectory / ManifestName;
    std::ifstream in(manifest);
    if (!in) throw std::runtime_error("cannot read the clip manifest " + manifest.string());
    AudioCatalog catalog;
    try {
        const auto json = nlohmann::json::parse(in);
        for (const auto& [name, entry] : json.at("clips").items()) {
            float length = entry.at("length").get<float>();
            // Zero is allowed; this error is not a JSON exception, so it passes the catch below
            // unchanged.
            if (!(length >= 0)) throw std::runtime_error("clip \"" + name + "\" has a negative length");
            catalog.Add(MakeClip(name, length, audioDirectory / entry.at("file").get<std::string>()));
        }
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error("malformed clip manifest " + manifest.string() + ": " + error.what());
    }
    return catalog;
}

void AudioCatalog::Add(Clip clip) {
    // A null clip is ignored, and a second clip of the same name replaces the first.
    if (clip) _clips[clip->name] = std::move(clip);
}

Clip AudioCatalog::Find(std::string_view name) const {
    auto found = _clips.find(name);
    return found == _clips.end() ? nullptr : found->second;
}

const AudioCatalog& AudioCatalog::Shared() { return SharedCatalog(); }

void AudioCatalog::SetShared(AudioCatalog catalog) { SharedCatalog() = std::move(catalog); }

}  // namespace engine::audio
