#include "game/attacks/bullets/core/state/StatesHolder.h"

namespace attacks::bullets::core::state {

void StatesHolder::Start() { Next(); }

void StatesHolder::Next() {
    if (_currStateIndex < static_cast<int>(_states.size())) {
        IState* next = _states[static_cast<std::size_t>(_currStateIndex)].get();
        ++_currStateIndex;
        _currStateSubject.OnNext(next);
        // On a finished chain the stream keeps its last state, none if it never started.
        if (IState* current = CurrState()) current->Start();
    } else {
        _currStateIndex = 0;
        Finish();
    }
}

void StatesHolder::Update() {
    if (IState* current = CurrState()) current->Update();
}

void StatesHolder::Finish() {
    // An empty chain has no state to finish.
    if (IState* current = CurrState()) current->Finish();
    _currStateSubject.OnCompleted();
}

void StatesHolder::Init(std::vector<std::unique_ptr<IState>> states) { _states = std::move(states); }

}  // namespace attacks::bullets::core::state
