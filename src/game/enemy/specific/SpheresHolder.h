#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/enemy/specific/Sphere.h"

namespace enemy::specific {

// The lich's three spheres: how many essences it can still drop. The highest
// index still shown goes first and comes back first.
class SpheresHolder : public engine::Cloneable<SpheresHolder> {
public:
    static constexpr int SpheresCount = 3;

    // How far from the holder the spheres are laid out.
    float sphereDistance = 1;
    std::vector<engine::Ref<Sphere>> spheres;
    // The highest sphere still shown; -1 when none is left.
    int sphereIndex = SpheresCount - 1;

    // Checks that there are exactly three spheres (else throws "Spheres size must be
    // equal 3"), resets the index and lays them out a third of a turn apart, at
    // 120, 240 and 0 degrees. Called by whoever authors the holder.
    void LayOut();

    void Increment();
    void Decrement();
    // All spheres back, each fading in.
    void Reset();
    void ResetIndex() { sphereIndex = static_cast<int>(spheres.size()) - 1; }
};

}  // namespace enemy::specific
