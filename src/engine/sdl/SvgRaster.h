#pragma once

#include <memory>
#include <string_view>

struct SDL_Surface;

namespace engine::sdl {

// SVG text rasterised at a size in pixels through SDL_image. A large picture (a backdrop, the
// arena, at a tall phone's scale) is cut into bands of whole rows, drawn on several threads at once
// and joined, so the first frame of a scene waits a fraction as long; the joined picture matches
// one drawn whole but for the rounding of a few edge pixels.
class SvgRaster {
public:
    using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

    // Null when the text cannot be rasterised (SDL_image's error says why).
    static Surface Rasterise(std::string_view svg, int width, int height);
    // The same on this many threads (1 draws it whole at once), for a picture of any size.
    static Surface Rasterise(std::string_view svg, int width, int height, int threads);
    // The threads a picture of this size is drawn on on this machine.
    static int ThreadsFor(int width, int height);
};

}  // namespace engine::sdl
