#pragma once

#include <filesystem>

#include "engine/Vector.h"

namespace engine {

// What the manifest says about one sprite.
struct SpriteInfo {
    std::filesystem::path file;  // the SVG file
    Vec2 size;                   // in world units (SpriteCatalog::PixelsPerUnit SVG px per unit)
    Vec2 pivot;                  // fraction of the size, from the bottom-left corner
};

}  // namespace engine
