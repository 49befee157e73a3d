#pragma once

namespace engine {
class World;
}

namespace content::ui {

// The black curtain every scene rises out of and the menus fall into before they load.
class SceneCurtain {
public:
    // Once per run: a canvas over every other, kept across loads.
    static void Add(engine::World& world);
};

}  // namespace content::ui
