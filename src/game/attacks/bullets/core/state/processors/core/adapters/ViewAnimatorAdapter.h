#pragma once

#include "game/attacks/bullets/core/state/processors/core/IViewAnimator.h"

namespace attacks::bullets::core::state::processors::core::adapters {

// Base of every view animator: keeps the owning state and does nothing else until overridden.
class ViewAnimatorAdapter : public IViewAnimator {
public:
    state::State* GetState() const override { return _state; }
    void SetState(state::State* owner) override { _state = owner; }

    void Start() override {}
    void Finish() override {}

private:
    state::State* _state = nullptr;
};

}  // namespace attacks::bullets::core::state::processors::core::adapters
