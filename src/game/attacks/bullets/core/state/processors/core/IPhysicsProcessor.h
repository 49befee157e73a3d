#pragma once

namespace attacks::bullets::core::state {
class State;
}

namespace attacks::bullets::core::state::processors::core {

// What moves or times a bullet during a state; the only part that sees frames.
class IPhysicsProcessor {
public:
    virtual ~IPhysicsProcessor() = default;

    // The state this processor belongs to, set when the state is made.
    virtual state::State* GetState() const = 0;
    virtual void SetState(state::State* owner) = 0;

    virtual void Start() = 0;
    virtual void Update() = 0;
    virtual void Finish() = 0;
};

}  // namespace attacks::bullets::core::state::processors::core
