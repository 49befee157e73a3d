#pragma once

#include <string>

namespace engine {

// A picture of the sprite manifest, named by its key (`Sprite{"wolf_mage"}`).
// An empty name draws nothing.
struct Sprite {
    std::string name;

    bool IsEmpty() const { return name.empty(); }
    bool operator==(const Sprite&) const = default;
};

}  // namespace engine
