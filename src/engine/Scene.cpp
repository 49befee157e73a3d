#include "engine/Scene.h"

#include <algorithm>

#include "engine/SceneObject.h"

namespace engine {

Scene::Scene(std::string name) : _name(std::move(name)) {}

Scene::~Scene() = default;

void Scene::Add(std::unique_ptr<SceneObject> root) {
    root->_scene = this;
    root->_parent = nullptr;
    _roots.push_back(std::move(root));
}

std::unique_ptr<SceneObject> Scene::Remove(SceneObject& root) {
    auto it = std::find_if(_roots.begin(), _roots.end(), [&](auto& r) { return r.get() == &root; });
    if (it == _roots.end()) return nullptr;
    std::unique_ptr<SceneObject> removed = std::move(*it);
    _roots.erase(it);
    removed->_scene = nullptr;
    return removed;
}

}  // namespace engine
