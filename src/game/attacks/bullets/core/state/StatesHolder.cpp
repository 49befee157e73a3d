#include "game/attacks/bullets/core/state/StatesHolder.h"

namespace attacks::bullets::core::state {

void StatesHolder::Start() { Next(); }

void StatesHolder::Next() {
    if (_currStateIndex < static_cast<int>(_states.size())) {
        IState* next = _states[static_cast<std::size_t>(_currStateIndex)].get();
        ++_currStateIndex;
        // A finished chain keeps its last state, none if it never started.
        if (!_finished) {
            _currState = next;
            _currStateIdle = false;
        }
        if (_currState) _currState->Start();
    } else {
        _currStateIndex = 0;
        Finish();
    }
}

void StatesHolder::Update() {
    if (_currState && !_currStateIdle) _currStateIdle = !_currState->Update();
}

void StatesHolder::Finish() {
    // An empty chain has no state to finish.
    if (_currState) _currState->Finish();
    _finished = true;
}

void StatesHolder::Init(std::vector<std::unique_ptr<IState>> states) { _states = std::move(states); }

}  // namespace attacks::bullets::core::state
