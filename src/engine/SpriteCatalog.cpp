/*
 * Builds a sprite catalog from the JSON manifest and opens each SVG file it names to learn the
 * picture's size. Load fills the map first, then numbers the entries and stamps the catalog with a
 * serial. SetShared moves a catalog into the one static instance that Shared hands out by const
 * reference. That frees the entries held before, so pointers got from Find must not be kept across
 * it.
 */
#include "engine/SpriteCatalog.h"

#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The size an SVG file declares on its root element, in SVG pixels.
Vec2 SvgSize(const std::filesystem::path& path) {
    std::string text = ReadFile(path);
    std::smatch root;
    if (!std::regex_search(text, root, std::regex("<svg[^>]*>")))
        throw std::runtime_error(path.string() + ": no <svg> element");
    std::string element = root.str();
    auto attribute = [&](const char* name) {
        std::smatch value;
        // The leading whitespace keeps "width" from matching inside "stroke-width". A percentage,
        // a sign or a unit other than px fails the match and so throws.
        if (!std::regex_search(element, value, std::regex(std::string("\\s") + name + "=\"([0-9.]+)(px)?\"")))
            throw std::runtime_error(path.string() + ": no numeric " + name + " on <svg>");
        return std::stof(value[1].str());
    };
    return {attribute("width"), attribute("height")};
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
        // ReadFile's own error is not a JSON exception, so it passes the catch below with its
        // message unchanged.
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
            // An SVG 150 px wide becomes 2 world units wide.
            info.size = SvgSize(info.file) / PixelsPerUnit;
            catalog._sprites.emplace(name, std::move(info));
        } catch (const nlohmann::json::exception& e) {
            throw std::runtime_error(manifestPath.string() + ", sprite \"" + name + "\": " + e.what());
        }
    }
    std::size_t index = 0;
    // The map is sorted by name, so an index is a place in name order, and a sprite added to the
    // manifest shifts those sorted after it.
    for (auto& entry : catalog._sprites) entry.second.index = index++;
    static std::uint64_t loaded = 0;
    // Counting starts at 1, which leaves serial 0 to catalogs that were not loaded.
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
