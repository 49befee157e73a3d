#pragma once

namespace common {

// The ring of a cell.
enum class FieldLayer {
    Far = 0,   // the outer ring, on which the player moves
    Near = 1,  // the inner ring, at half the outer radius
};

}  // namespace common
