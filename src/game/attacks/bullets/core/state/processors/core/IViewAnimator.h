#pragma once

namespace attacks::bullets::core::state {
class State;
}

namespace attacks::bullets::core::state::processors::core {

// What a bullet looks like during a state. It works through tweens, so it has
// no per-frame update.
class IViewAnimator {
public:
    virtual ~IViewAnimator() = default;

    // The state this animator belongs to, set when the state is made.
    virtual state::State* GetState() const = 0;
    virtual void SetState(state::State* owner) = 0;

    virtual void Start() = 0;
    virtual void Finish() = 0;
};

}  // namespace attacks::bullets::core::state::processors::core
