/*
 * Keeps a scene's root objects in the order they came and gives them away in constant time, by
 * leaving gaps that the next look at the roots closes.
 */
#include "engine/Scene.h"

#include <algorithm>

#include "engine/SceneObject.h"

namespace engine {

Scene::Scene(std::string name) : _name(std::move(name)) {}

Scene::~Scene() = default;

void Scene::Add(std::unique_ptr<SceneObject> root) {
    root->_scene = this;
    root->LinkTo(nullptr);
    root->Placed(_roots.size());
    _roots.push_back(std::move(root));
}

std::unique_ptr<SceneObject> Scene::Remove(SceneObject& root) {
    const std::size_t slot = root._slot;
    // A detached root keeps its old slot, so scene and pointer must match too.
    if (root._scene != this || slot >= _roots.size() || _roots[slot].get() != &root) return nullptr;
    std::unique_ptr<SceneObject> removed = std::move(_roots[slot]);
    removed->_scene = nullptr;
    if (slot + 1 == _roots.size())
        _roots.pop_back();
    else
        ++_holes;
    return removed;
}

void Scene::Close() const {
    // Roots leaving from the back (a scene emptied last to first) leave no hole.
    while (!_roots.empty() && !_roots.back()) {
        _roots.pop_back();
        if (_holes > 0) --_holes;
    }
    if (_holes == 0) return;
    std::erase(_roots, nullptr);
    _holes = 0;
    // Dropping A from A, B, C shifts B to 0 and C to 1; with stale slots Remove would miss them.
    for (std::size_t i = 0; i < _roots.size(); ++i) _roots[i]->_slot = i;
}

}  // namespace engine
