#include "engine/SceneObject.h"

#include <algorithm>

#include "engine/Scene.h"
#include "engine/World.h"

namespace engine {

SceneObject::SceneObject(World& world, std::string name) : name(std::move(name)), _world(world), _transform(*this) {}

SceneObject::~SceneObject() {
    // Children die first, and no reference reads a half-destroyed object.
    _children.clear();
    _components.clear();
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    if (_isTemplate) return;
    bool parentActive = !_parent || _parent->_activeInHierarchy;
    if (!parentActive) return;
    if (active)
        _world.ActivateTree(*this);
    else
        _world.DeactivateTree(*this);
}

SceneObject& SceneObject::CreateChild(std::string childName) {
    auto child = std::make_unique<SceneObject>(_world, std::move(childName));
    child->_isTemplate = _isTemplate;
    child->_activeInHierarchy = _activeInHierarchy;
    SceneObject& created = *child;
    AdoptChild(std::move(child));
    return created;
}

void SceneObject::AdoptChild(std::unique_ptr<SceneObject> child) {
    child->_parent = this;
    child->_scene = nullptr;
    child->_transform.Changed();
    _children.push_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::DetachChild(SceneObject& child) {
    auto it = std::find_if(_children.begin(), _children.end(), [&](auto& c) { return c.get() == &child; });
    if (it == _children.end()) return nullptr;
    std::unique_ptr<SceneObject> detached = std::move(*it);
    _children.erase(it);
    detached->_parent = nullptr;
    detached->_transform.Changed();
    return detached;
}

SceneObject& SceneObject::Root() {
    SceneObject* o = this;
    while (o->_parent) o = o->_parent;
    return *o;
}

void SceneObject::SetParent(SceneObject* parent) {
    if (parent == _parent) return;
    for (SceneObject* p = parent; p; p = p->_parent)
        if (p == this) return;  // an object cannot hang below itself
    Vec3 position = _transform.Position();
    float rotation = _transform.Rotation();
    bool wasActive = _activeInHierarchy;

    std::unique_ptr<SceneObject> self;
    Scene* scene = Root()._scene;
    if (_parent)
        self = _parent->DetachChild(*this);
    else if (_scene)
        self = _scene->Remove(*this);
    if (!self) return;

    if (parent)
        parent->AdoptChild(std::move(self));
    else if (scene)
        scene->Add(std::move(self));
    _transform.SetPosition(position);
    _transform.SetRotation(rotation);

    bool nowActive = _activeSelf && (!_parent || _parent->_activeInHierarchy);
    if (_isTemplate || nowActive == wasActive) return;
    if (nowActive)
        _world.ActivateTree(*this);
    else
        _world.DeactivateTree(*this);
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    component->_object = this;
    Component& attached = *component;
    _components.push_back(std::move(component));
    if (!_isTemplate) _world.Register(attached);
}

std::unique_ptr<Component> SceneObject::Detach(Component& component) {
    auto it = std::find_if(_components.begin(), _components.end(), [&](auto& c) { return c.get() == &component; });
    if (it == _components.end()) return nullptr;
    std::unique_ptr<Component> detached = std::move(*it);
    _components.erase(it);
    return detached;
}

void SceneObject::RefreshActiveInHierarchy(bool parentActive) {
    _activeInHierarchy = parentActive && _activeSelf;
    for (auto& child : _children) child->RefreshActiveInHierarchy(_activeInHierarchy);
}

}  // namespace engine
