#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/ComponentCast.h"
#include "engine/ObjectTag.h"
#include "engine/Referable.h"
#include "engine/Transform.h"

namespace engine {

class Scene;
class World;

// A thing in a scene: a name, a tag, a physics layer, an active flag, a
// transform, children it owns and the components it carries.
class SceneObject : public Referable {
    // What a frame reads of every object comes first, close together: the flags, the
    // hierarchy and the transform.
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _isTemplate = false;
    bool _destroying = false;
    bool _dying = false;  // its destruction calls are running
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    Transform _transform;
    World& _world;

public:
    SceneObject(World& world, std::string name);
    ~SceneObject() override;
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    std::string name;
    ObjectTag tag{*this};
    int layer = 0;

    World& GetWorld() const { return _world; }
    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // Templates are authored objects that are only ever cloned, never run.
    bool IsTemplate() const { return _isTemplate; }
    // Marked for destruction at the end of the frame, or already being destroyed.
    bool IsDestroying() const { return _destroying; }

    SceneObject* Parent() const { return _parent; }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return _children; }
    SceneObject& CreateChild(std::string childName);
    // Moves the object under a new parent (or to the root of its scene), keeping its world placement.
    void SetParent(SceneObject* parent);
    SceneObject& Root();

    // Whether a depth-first walk of the scenes meets `a` before `b`: the loaded scene's roots,
    // then the kept scene's, each object before its children, siblings in the order they came.
    static bool WalkedBefore(const SceneObject& a, const SceneObject& b);
    // Whether the object hangs in the loaded or the kept scene (not in a template, say).
    bool InLoadedScenes() const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    template <class T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (auto* found = ComponentCast<T>(c.get())) return found;
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (auto& c : _components)
            if (auto* t = ComponentCast<T>(c.get())) found.push_back(t);
        return found;
    }

    // Depth first, this object first; inactive children are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy && !_isTemplate) return nullptr;
        if (auto* own = GetComponent<T>()) return own;
        for (auto& child : _children)
            if (auto* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }

    // This object first, then up through its parents.
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->_parent)
            if (auto* found = o->GetComponent<T>()) return found;
        return nullptr;
    }

private:
    friend class World;
    friend class Scene;
    friend class TemplateStore;

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy && !_isTemplate) return;
        for (auto& c : _components)
            if (auto* t = ComponentCast<T>(c.get())) found.push_back(t);
        for (auto& child : _children) child->CollectInChildren(found, includeInactive);
    }

    void Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Component> Detach(Component& component);
    void AdoptChild(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> DetachChild(SceneObject& child);
    void RefreshActiveInHierarchy(bool parentActive);
    // Hangs the object and its transform below `parent`, or none.
    void LinkTo(SceneObject* parent);
    // Put last among its siblings (or its scene's roots), at `slot` of a scene's roots.
    void Placed(std::size_t slot = 0);

    Scene* _scene = nullptr;  // owner of a root object
    std::size_t _slot = 0;    // place among the scene's roots
    // Rises with every placement, so siblings' placements follow their order.
    std::uint64_t _placement = 0;
    std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace engine
