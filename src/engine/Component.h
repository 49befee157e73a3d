#pragma once

#include <functional>
#include <memory>

#include "engine/ObjectArena.h"
#include "engine/Referable.h"
#include "engine/Routine.h"

namespace engine {

class Collider;
class SceneObject;
class Transform;
class World;

// Behaviour attached to a scene object. The world calls the virtual hooks in
// the order of the frame; a component never calls them on itself.
class Component : public Referable {
public:
    Component() = default;
    // A copy keeps the authored enabled flag and nothing of the original's life.
    Component(const Component& other) : Referable(other), _enabled(other._enabled) {}
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    // A copy of the same concrete type with all its fields (see Cloneable).
    virtual std::unique_ptr<Component> Clone() const = 0;
    // The bytes of the concrete type, which a clone sets aside for it.
    virtual std::size_t ObjectSize() const = 0;

    SceneObject& Object() const { return *_object; }
    Transform& GetTransform() const;
    World& GetWorld() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Routines stop when the object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();
    // Runs `action` after `seconds` of game time unless the component is destroyed first.
    void CallLater(float seconds, std::function<void()> action);
    void CancelCalls();

protected:
    friend class World;
    friend class SceneObject;
    friend class Physics;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerStay(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}
    virtual void OnDestroyed() {}

private:
    // The frame calls. A type that does not override one reaches these, which tell the world to
    // pass it by from then on; being private, they cannot be reached from an override.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();

    SceneObject* _object = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _started = false;
    bool _destroyed = false;
    std::size_t _slot = 0;  // place in the world's frame order
};

// Gives a component type its Clone through its copy constructor, so every field
// is copied and every Ref among them is remapped by the clone in progress.
template <class Self, class Base = Component>
class Cloneable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
    std::size_t ObjectSize() const override {
        static_assert(alignof(Self) <= ObjectArena::Alignment, "the object arena keeps the default alignment");
        return sizeof(Self);
    }
};

}  // namespace engine
