/*
 * Holds template roots in a Scene of its own and finds them by a linear search over their names.
 */
#include "engine/TemplateStore.h"

#include <stdexcept>

#include "engine/SceneObject.h"

namespace engine {

SceneObject& TemplateStore::Create(std::string name) {
    auto root = std::make_unique<SceneObject>(_world, std::move(name));
    root->_isTemplate = true;
    // Taken before the move, which leaves root null; the object itself keeps its address.
    SceneObject& created = *root;
    _holder.Add(std::move(root));
    return created;
}

SceneObject* TemplateStore::Find(const std::string& name) const {
    // Create does not refuse a name already in use; among equals the first in Roots() is found.
    for (auto& root : _holder.Roots())
        if (root->name == name) return root.get();
    return nullptr;
}

SceneObject& TemplateStore::Get(const std::string& name) const {
    if (SceneObject* found = Find(name)) return *found;
    throw std::out_of_range("no template named \"" + name + "\"");
}

}  // namespace engine
