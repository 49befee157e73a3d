#pragma once

#include <memory>
#include <vector>

#include "game/attacks/bullets/core/state/IState.h"

namespace attacks::bullets::core::state {

// A chain of states run one after another.
class IStatesHolder {
public:
    virtual ~IStatesHolder() = default;

    virtual void Start() = 0;
    virtual void Update() = 0;
    virtual void Finish() = 0;
    virtual void Next() = 0;
};

}  // namespace attacks::bullets::core::state
