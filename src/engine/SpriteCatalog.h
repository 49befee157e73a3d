#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/SpriteInfo.h"

namespace engine {

// The sprite manifest (sprites.json) with the size of every sprite read from
// its SVG file. Needs no window, so game code and tests may ask a sprite's size.
class SpriteCatalog {
public:
    // 75 SVG px make one world unit, which puts the arena art's outer ring at a radius of 4.
    static constexpr float PixelsPerUnit = 75;

    SpriteCatalog() = default;
    // Reads `<spritesDirectory>/sprites.json`; throws std::runtime_error on a missing
    // or malformed manifest or SVG file.
    static SpriteCatalog Load(const std::filesystem::path& spritesDirectory);

    // Null for an unknown name.
    const SpriteInfo* Find(std::string_view name) const;
    const std::map<std::string, SpriteInfo, std::less<>>& All() const { return _sprites; }
    std::size_t Count() const { return _sprites.size(); }
    // Differs between loaded catalogs, so what was looked up in one is not taken for another's.
    std::uint64_t Serial() const { return _serial; }

    // The catalog of the running program, set once at start-up; empty until then.
    static const SpriteCatalog& Shared();
    static void SetShared(SpriteCatalog catalog);

private:
    std::map<std::string, SpriteInfo, std::less<>> _sprites;
    std::uint64_t _serial = 0;
};

}  // namespace engine
