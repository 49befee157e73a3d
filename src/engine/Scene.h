#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

// A named set of root objects that live and die together.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return _roots; }

    void Add(std::unique_ptr<SceneObject> root);
    std::unique_ptr<SceneObject> Remove(SceneObject& root);

private:
    std::string _name;
    std::vector<std::unique_ptr<SceneObject>> _roots;
};

}  // namespace engine
