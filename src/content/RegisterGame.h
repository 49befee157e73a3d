#pragma once

namespace engine {
class World;
}

namespace content {

// Everything the game needs in a world: which battle layers touch, every template
// (bullets, player, bosses) and every scene ("Boot", "Game"). The app, the tools
// and the tests call it once per world, before loading a scene.
void RegisterGame(engine::World& world);

}  // namespace content
