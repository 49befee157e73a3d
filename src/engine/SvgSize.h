#pragma once

#include <string>
#include <string_view>

#include "engine/Vector.h"

namespace engine {

// The size an SVG text declares on its root <svg> element, in SVG pixels: its width and
// height attributes, plain decimal numbers with an optional "px". Read in one pass with
// no regular expression, so a hostile file costs time in proportion to its length and
// no stack. A side past MaxSide, or none at all, is refused.
struct SvgSize {
    static constexpr float MaxSide = 4096;

    Vec2 size;
    std::string error;  // what was wrong, empty when the size was read

    bool Ok() const { return error.empty(); }

    static SvgSize Of(std::string_view text);
};

}  // namespace engine
