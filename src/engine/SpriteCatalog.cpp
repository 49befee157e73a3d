/*
 * Reads the sprite manifest and each listed SVG's declared size into a catalog looked up by name.
 * Load parses the JSON, converts sizes to world units, then numbers the sprites and gives the
 * catalog its serial. The program shares one catalog, which SetShared replaces whole, so pointers
 * that Find returned from the former one must not be used afterwards.
 */
#include "engine/SpriteCatalog.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/SvgSize.h"

namespace engine {

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The size an SVG file declares on its root element, in SVG pixels; nothing, after a
// warning naming the file, for a sprite too large to draw. Other damage stops the load.
std::optional<Vec2> SpriteSize(const std::filesystem::path& path) {
    SvgSize read = SvgSize::Of(ReadFile(path));
    if (read.Ok()) return read.size;
    // Matched by the wording of the error text, so this prefix must stay in step with the message
    // SvgSize gives.
    if (read.error.starts_with("is larger")) {
        Log::Warning("sprites: " + path.string() + " " + read.error + "; the sprite is left out");
        return std::nullopt;
    }
    throw std::runtime_error(path.string() + " " + read.error);
}

SpriteCatalog& SharedCatalog() {
    static SpriteCatalog catalog;
    return catalog;
}

}  // namespace

SpriteCatalog SpriteCatalog::Load(const std::filesystem::path& spritesDirectory) {
    auto manifestPath = spritesDirectory / "sprites.json";
    nlohmann::json manifest;
    try {
        manifest = nlohmann::json::parse(ReadFile(manifestPath));
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(manifestPath.string() + ": " + e.what());
    }
    SpriteCatalog catalog;
    for (auto& [name, entry] : manifest.items()) {
        try {
            SpriteInfo info;
            info.name = name;
            info.file = spritesDirectory / entry.at("file").get<std::string>();
            auto& pivot = entry.at("pivot");
            info.pivot = {pivot.at(0).get<float>(), pivot.at(1).get<float>()};
            auto size = SpriteSize(info.file);
            // Skipping here keeps the sprite out of the catalog, so Find returns null for its
            // name.
            if (!size) continue;
            // At 75 pixels per unit, a 150 by 75 pixel sprite becomes 2 by 1 units.
            info.size = *size / PixelsPerUnit;
            catalog._sprites.emplace(name, std::move(info));
        } catch (const nlohmann::json::exception& e) {
            throw std::runtime_error(manifestPath.string() + ", sprite \"" + name + "\": " + e.what());
        }
    }
    std::size_t index = 0;
    // Numbered after loading, in the map's name order, so indices run from 0 without gaps for
    // sprites left out.
    for (auto& entry : catalog._sprites) entry.second.index = index++;
    static std::uint64_t loaded = 0;
    // Starts at 1, so a loaded catalog's serial differs from the 0 of a default-made one.
    catalog._serial = ++loaded;
    return catalog;
}

const SpriteInfo* SpriteCatalog::Find(std::string_view name) const {
    auto found = _sprites.find(name);
    return found == _sprites.end() ? nullptr : &found->second;
}

const SpriteCatalog& SpriteCatalog::Shared() { return SharedCatalog(); }

void SpriteCatalog::SetShared(SpriteCatalog catalog) { SharedCatalog() = std::move(catalog); }

}  // namespace engine
