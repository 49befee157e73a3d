#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace engine {

// The one component of a kind that lives through scene loads for the whole run.
// The first one made claims the place and its object is kept across loads; one
// brought in again with its scene finds the place taken and is destroyed, with
// its object too where the object is the component's alone.
template <class T>
class RunLongInstance {
public:
    enum class Loser { Component, Object };

    // None before the first claim and once the run's instance is destroyed.
    T* Get() const { return _instance.Get(); }

    // Whether `component` is the run's instance (now or already); when it is not, it is destroyed.
    bool Claim(T& component, Loser destroyed = Loser::Component) {
        if (T* first = _instance.Get(); first && first != &component) {
            if (destroyed == Loser::Object)
                component.GetWorld().Destroy(component.Object());
            else
                component.GetWorld().Destroy(static_cast<Component&>(component));
            return false;
        }
        _instance = component;
        component.GetWorld().KeepAcrossLoads(component.Object());
        return true;
    }

private:
    Ref<T> _instance;
};

}  // namespace engine
