#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "engine/Vector.h"

namespace engine {

// What the manifest says about one sprite.
struct SpriteInfo {
    std::string name;
    std::size_t index = 0;       // place among the catalog's sprites, from 0
    std::filesystem::path file;  // the SVG file
    Vec2 size;                   // in world units (SpriteCatalog::PixelsPerUnit SVG px per unit)
    Vec2 pivot;                  // fraction of the size, from the bottom-left corner
};

}  // namespace engine
