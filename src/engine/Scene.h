#pragma once

#include <cstddef>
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
    // In the order they were added.
    const std::vector<std::unique_ptr<SceneObject>>& Roots() const {
        Close();
        return _roots;
    }

    void Add(std::unique_ptr<SceneObject> root);
    // Constant time: the root's place is only cleared, and closed at the next look at the roots.
    std::unique_ptr<SceneObject> Remove(SceneObject& root);

private:
    void Close() const;

    std::string _name;
    mutable std::vector<std::unique_ptr<SceneObject>> _roots;  // cleared places are null until closed
    mutable std::size_t _holes = 0;
};

}  // namespace engine
