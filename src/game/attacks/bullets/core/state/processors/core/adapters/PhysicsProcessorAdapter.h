#pragma once

#include "game/attacks/bullets/core/state/State.h"
#include "game/attacks/bullets/core/state/processors/core/IPhysicsProcessor.h"

namespace attacks::bullets::core::state::processors::core::adapters {

// Base of every processor: keeps the owning state and does nothing else until overridden.
class PhysicsProcessorAdapter : public IPhysicsProcessor {
public:
    state::State* GetState() const override { return _state; }
    void SetState(state::State* owner) override { _state = owner; }

    void Start() override {}
    // A processor that leaves its frames as they are does nothing in them: its state stops calling.
    void Update() override {
        if (_state) _state->ProcessorIdle();
    }
    void Finish() override {}

private:
    state::State* _state = nullptr;
};

}  // namespace attacks::bullets::core::state::processors::core::adapters
