#pragma once

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>

namespace engine {

// A set of physics layers (0-31), one bit each.
struct LayerMask {
    static constexpr int LayerCount = 32;

    std::uint32_t bits = 0;

    // A layer outside 0-31 is in no mask.
    constexpr bool Contains(int layer) const { return IsLayer(layer) && (bits >> layer & 1u) != 0; }

    static LayerMask FromLayers(std::initializer_list<int> layers) {
        LayerMask mask;
        for (int layer : layers) mask.bits |= Bit(layer);
        return mask;
    }
    static constexpr LayerMask All() { return {~std::uint32_t{0}}; }
    static constexpr LayerMask None() { return {}; }

    static constexpr bool IsLayer(int layer) { return layer >= 0 && layer < LayerCount; }
    // The bit of a layer; throws std::out_of_range for a layer outside 0-31.
    static std::uint32_t Bit(int layer) {
        if (!IsLayer(layer)) throw std::out_of_range("no physics layer " + std::to_string(layer));
        return std::uint32_t{1} << layer;
    }

    constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
