#pragma once

#include <string>

namespace engine {
class World;
}

namespace common {

// The one way the game's own moves open another scene. The run's curtain, once made, takes
// each load and falls to black first; without one the scene opens at the end of the frame.
class SceneLoading {
public:
    // Takes the load and answers true, or answers false while it has nothing to fall with.
    using Curtain = bool (*)(const std::string& scene);

    static void Load(engine::World& world, const std::string& scene);
    static void SetCurtain(Curtain curtain) { _curtain = curtain; }

private:
    static inline Curtain _curtain = nullptr;
};

}  // namespace common
