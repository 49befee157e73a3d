#pragma once

#include <functional>

namespace attacks::bullets::core::state {

// One stage of a bullet's chain.
class IState {
public:
    virtual ~IState() = default;

    virtual void Start() = 0;
    // A frame of the state; false once it is known to have nothing to do in frames, after
    // which its chain no longer calls it.
    virtual bool Update() = 0;
    virtual void Finish() = 0;
    // Asks the owning chain to start the state after this one.
    virtual void Next() = 0;
    // Runs once, at the first start after the call.
    virtual void OnStart(std::function<void()> onStart) = 0;
};

}  // namespace attacks::bullets::core::state
