#pragma once

#include <memory>
#include <string>

#include "engine/Scene.h"

namespace engine {

class SceneObject;
class World;

// Authored template objects by name. They live as long as the world, are
// never updated and are only ever cloned.
class TemplateStore {
public:
    explicit TemplateStore(World& world) : _world(world), _holder("templates") {}

    // A new, empty template root to author.
    SceneObject& Create(std::string name);
    SceneObject* Find(const std::string& name) const;
    // Throws std::out_of_range naming the template when there is none.
    SceneObject& Get(const std::string& name) const;

private:
    World& _world;
    Scene _holder;
};

}  // namespace engine
