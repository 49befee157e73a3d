#pragma once

#include <functional>
#include <memory>

#include "game/attacks/bullets/core/state/IState.h"
#include "game/attacks/bullets/core/state/StatesHolder.h"

namespace attacks::bullets::core {

// The stages of a bullet's normal chain; a stage a kind does not have is none.
class IDefaultStatesMaker {
public:
    virtual ~IDefaultStatesMaker() = default;

    virtual std::unique_ptr<state::IState> Initializing(state::StatesHolder& statesHolder) = 0;
    virtual std::unique_ptr<state::IState> Alive(state::StatesHolder& statesHolder) = 0;
    virtual std::unique_ptr<state::IState> Destroying(state::StatesHolder& statesHolder) = 0;
    // `onStart` (may be empty) runs when the state starts.
    virtual std::unique_ptr<state::IState> Destroyed(state::StatesHolder& statesHolder,
                                                     std::function<void()> onStart) = 0;
};

}  // namespace attacks::bullets::core
