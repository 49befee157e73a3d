#pragma once

#include <memory>
#include <vector>

#include "game/attacks/bullets/core/state/IState.h"
#include "game/attacks/bullets/core/state/IStatesHolder.h"

namespace attacks::bullets::core::state {

// Runs its states in order, each started when the one before asks for the next.
//
// A finished chain keeps its last current state: a late Next() on it starts that
// last state again, never a later one.
class StatesHolder : public IStatesHolder {
public:
    StatesHolder() = default;
    StatesHolder(const StatesHolder&) = delete;
    StatesHolder& operator=(const StatesHolder&) = delete;

    void Start() override;
    void Update() override;
    void Finish() override;
    // Starts the state at the index without finishing the current one (that one
    // finishes itself); past the last state, rewinds and finishes the chain.
    void Next() override;
    // The states to run, before the chain starts.
    void Init(std::vector<std::unique_ptr<IState>> states);

    // None until the chain starts.
    IState* CurrState() const { return _currState; }

private:
    std::vector<std::unique_ptr<IState>> _states;
    int _currStateIndex = 0;
    IState* _currState = nullptr;
    bool _currStateIdle = false;  // the current state said it has nothing to do in frames
    bool _finished = false;
};

}  // namespace attacks::bullets::core::state
