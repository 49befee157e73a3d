#pragma once

namespace engine {
class World;
}

namespace engine::ui {

// How much larger than authored a world's interface texts are set (a player's larger text).
// A text grows as far as its box allows and wraps or shrinks within it beyond that.
struct TextScale {
    explicit TextScale(World&) {}
    float factor = 1;
};

}  // namespace engine::ui
