/*
 * Calls on a component are passed on to the world and its scheduler, both reached through the
 * owning object, so that object must be set before they are used. SetEnabled and
 * IsActiveAndEnabled check for it themselves.
 */
#include "engine/Component.h"

#include "engine/SceneObject.h"
#include "engine/World.h"

namespace engine {

Transform& Component::GetTransform() const { return _object->GetTransform(); }

World& Component::GetWorld() const { return _object->GetWorld(); }

void Component::FixedUpdate() { GetWorld().PassBy(*this, World::FrameCall::FixedUpdate); }

void Component::Update() { GetWorld().PassBy(*this, World::FrameCall::Update); }

void Component::LateUpdate() { GetWorld().PassBy(*this, World::FrameCall::LateUpdate); }

bool Component::IsActiveAndEnabled() const { return _enabled && _object && _object->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Comes before the checks below, so the world also hears of a change on a component that is
    // not yet created or whose object is inactive.
    if (_object && !_object->IsTemplate()) GetWorld().RefreshRunning(*this);
    // In these cases only the flag changes, and neither Enable nor Disable is called.
    if (!_object || _object->IsTemplate() || !_created || _destroyed || !_object->ActiveInHierarchy()) return;
    if (enabled)
        GetWorld().Enable(*this);
    else
        GetWorld().Disable(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return GetWorld().GetScheduler().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle& handle) {
    if (handle) GetWorld().GetScheduler().Stop(handle.Id());
    // Emptying the caller's handle makes a second stop with it do nothing.
    handle = RoutineHandle();
}

void Component::StopAllRoutines() { GetWorld().GetScheduler().StopAllOf(this); }

void Component::CallLater(float seconds, std::function<void()> action) {
    GetWorld().GetScheduler().CallLater(seconds, std::move(action), this);
}

void Component::CancelCalls() { GetWorld().GetScheduler().CancelAllOf(this); }

}  // namespace engine
