/*
 * Keeps the tree of scene objects and the state that follows from it. A parent owns its children
 * and a scene owns its roots, so a move detaches the object from one owner and hands it to the
 * other, relinking object and transform together. Whether an object is active depends on its own
 * flag and its ancestors; changes to that go through the world, except in templates, which just
 * record the flag.
 */
#include "engine/SceneObject.h"

#include <algorithm>

#include "engine/Scene.h"
#include "engine/World.h"

namespace engine {

SceneObject::SceneObject(World& world, std::string objectName)
    : _transform(*this), _world(world), name(std::move(objectName)) {}

SceneObject::~SceneObject() {
    // Children die first, and no reference reads a half-destroyed object.
    _children.clear();
    _components.clear();
    _world.Tags().Remove(*this);
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    if (_isTemplate) return;
    // Below an inactive parent the flag is stored but nothing starts or stops; it takes effect
    // once the parent becomes active.
    bool parentActive = !_parent || _parent->_activeInHierarchy;
    if (!parentActive) return;
    if (active)
        _world.ActivateTree(*this);
    else
        _world.DeactivateTree(*this);
}

SceneObject& SceneObject::CreateChild(std::string childName) {
    auto child = std::make_unique<SceneObject>(_world, std::move(childName));
    // Both flags are copied before adoption: the child has no components yet, so there is nothing
    // for the world to start.
    child->_isTemplate = _isTemplate;
    child->_activeInHierarchy = _activeInHierarchy;
    SceneObject& created = *child;
    AdoptChild(std::move(child));
    return created;
}

void SceneObject::AdoptChild(std::unique_ptr<SceneObject> child) {
    child->LinkTo(this);
    // A scene is recorded on roots alone; a child's scene is found by climbing to its root.
    child->_scene = nullptr;
    child->_transform.Changed();
    child->Placed();
    _children.push_back(std::move(child));
}

void SceneObject::LinkTo(SceneObject* parent) {
    _parent = parent;
    _transform._parent = parent ? &parent->_transform : nullptr;
}

void SceneObject::Placed(std::size_t slot) {
    // One counter serves all objects, so numbers have gaps among siblings but still rise in the
    // order they were placed.
    static std::uint64_t placements = 0;
    _slot = slot;
    _placement = ++placements;
}

std::unique_ptr<SceneObject> SceneObject::DetachChild(SceneObject& child) {
    auto it = std::find_if(_children.begin(), _children.end(), [&](auto& c) { return c.get() == &child; });
    if (it == _children.end()) return nullptr;
    std::unique_ptr<SceneObject> detached = std::move(*it);
    _children.erase(it);
    detached->LinkTo(nullptr);
    detached->_transform.Changed();
    return detached;
}

SceneObject& SceneObject::Root() {
    SceneObject* o = this;
    while (o->_parent) o = o->_parent;
    return *o;
}

namespace {

// 0 for the loaded scene, 1 for the kept one, 2 for anything else.
int SceneRank(const Scene* scene, World& world) {
    if (scene == &world.Scenes().Active()) return 0;
    if (scene == &world.Scenes().Kept()) return 1;
    return 2;
}

int Depth(const SceneObject* o) {
    int depth = 0;
    for (; o->Parent(); o = o->Parent()) ++depth;
    return depth;
}

}  // namespace

bool SceneObject::InLoadedScenes() const {
    const SceneObject* root = this;
    while (root->_parent) root = root->_parent;
    return SceneRank(root->_scene, _world) < 2;
}

// Lifts the deeper object to the other's depth, then both together until they are siblings. With a
// at depth 3 and b at depth 1, a climbs two levels; if it lands on b, then b is its ancestor and
// comes first, so the answer is false.
bool SceneObject::WalkedBefore(const SceneObject& a, const SceneObject& b) {
    if (&a == &b) return false;
    const SceneObject* x = &a;
    const SceneObject* y = &b;
    int dx = Depth(x), dy = Depth(y);
    // An ancestor comes before everything below it.
    while (dx > dy) {
        x = x->_parent;
        --dx;
        if (x == y) return false;
    }
    while (dy > dx) {
        y = y->_parent;
        --dy;
        if (y == x) return true;
    }
    // Two different roots also stop here, since both parents are null.
    while (x->_parent != y->_parent) {
        x = x->_parent;
        y = y->_parent;
    }
    if (!x->_parent) {
        int rx = SceneRank(x->_scene, a._world), ry = SceneRank(y->_scene, a._world);
        if (rx != ry) return rx < ry;
    }
    // Also decides between two roots that are both outside the loaded and kept scenes, as they
    // share rank 2.
    return x->_placement < y->_placement;
}

void SceneObject::SetParent(SceneObject* parent) {
    if (parent == _parent) return;
    for (SceneObject* p = parent; p; p = p->_parent)
        if (p == this) return;  // an object cannot hang below itself
    // Read before the move, because detaching changes the parent these are worked out from; they
    // are written back once the new parent is linked.
    Vec3 position = _transform.Position();
    float rotation = _transform.Rotation();
    bool wasActive = _activeInHierarchy;

    std::unique_ptr<SceneObject> self;
    // Taken while still attached: a child has no scene of its own, and after detaching its old
    // root can't be reached.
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

    // The world is told just when the effective state flips. An active object moved from an active
    // parent to an inactive one goes from true to false and is deactivated; between two active
    // parents nothing runs.
    bool nowActive = _activeSelf && (!_parent || _parent->_activeInHierarchy);
    if (_isTemplate || nowActive == wasActive) return;
    if (nowActive)
        _world.ActivateTree(*this);
    else
        _world.DeactivateTree(*this);
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    // Set before registration, so the world meets a component that already knows its object.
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

// Carries a change of active state down the tree. Each object's flag is updated before its
// components are refreshed, and children get the combined result: with an active parent but its
// own flag off, an object passes false down, while the children's own flags stay as they were.
void SceneObject::RefreshActiveInHierarchy(bool parentActive) {
    const bool active = parentActive && _activeSelf;
    if (active != _activeInHierarchy && !_isTemplate) {
        _activeInHierarchy = active;
        for (auto& c : _components) _world.RefreshRunning(*c);
    }
    _activeInHierarchy = active;
    for (auto& child : _children) child->RefreshActiveInHierarchy(_activeInHierarchy);
}

}  // namespace engine
