/*
 * Drives the two parts of one stage and the callbacks waiting for its start. Start() runs the
 * processor, then the animator, then the start actions; only the processor gets frames. A start
 * action may finish, restart or destroy the very state that is running it, so each run keeps a
 * StartRun on the stack, linked from _startRun, through which Finish() and the destructor tell it
 * to stop.
 */
#include "game/attacks/bullets/core/state/State.h"

#include <utility>

namespace attacks::bullets::core::state {

State::State(IStatesHolder& statesHolder, std::unique_ptr<processors::core::IViewAnimator> viewAnimator,
             std::unique_ptr<processors::core::IPhysicsProcessor> physicsProcessor)
    : _statesHolder(statesHolder),
      _viewAnimator(std::move(viewAnimator)),
      _physicsProcessor(std::move(physicsProcessor)) {
    if (_viewAnimator) _viewAnimator->SetState(this);
    if (_physicsProcessor) _physicsProcessor->SetState(this);
}

State::~State() {
    for (StartRun* run = _startRun; run; run = run->outer) run->stopped = run->destroyed = true;
}

void State::Start() {
    if (_physicsProcessor) _physicsProcessor->Start();
    if (_viewAnimator) _viewAnimator->Start();
    RunStartActions();
}

bool State::Update() {
    if (!_physicsProcessor || _processorIdle) return false;
    _physicsProcessor->Update();
    return !_processorIdle;
}

void State::Finish() {
    if (_physicsProcessor) _physicsProcessor->Finish();
    if (_viewAnimator) _viewAnimator->Finish();
    // Start actions not run yet are dropped, those of a start in progress included.
    for (StartRun* run = _startRun; run; run = run->outer) run->stopped = true;
    if (_startRun)
        for (std::function<void()>& action : _startActions) action = nullptr;
    else
        _startActions.clear();
}

void State::Next() { _statesHolder.Next(); }

void State::OnStart(std::function<void()> onStart) { _startActions.push_back(std::move(onStart)); }

void State::RunStartActions() {
    // Actions given while this runs wait for the next start; a start from inside an
    // action runs those not reached yet, which this run then passes by.
    StartRun run{_startRun};
    _startRun = &run;
    // Fixed here: with two actions, if the first adds a third, count stays 2 and the third waits
    // for the next start.
    const std::size_t count = _startActions.size();
    try {
        for (std::size_t i = 0; i < count && !run.stopped; ++i) {
            // Moved out first, so the callable survives a reallocation of the list or the end of
            // the state while it runs.
            std::function<void()> action = std::exchange(_startActions[i], nullptr);
            if (!action) continue;
            action();
            // The run lives on the stack, so it can still be read here, while EndStartRun() would
            // touch members that are gone.
            if (run.destroyed) return;
        }
    } catch (...) {
        if (!run.destroyed) EndStartRun(run);
        throw;
    }
    EndStartRun(run);
}

void State::EndStartRun(StartRun& run) {
    _startRun = run.outer;
    // Only the outermost run removes emptied slots, since removal shifts the indexes that outer
    // runs are still using.
    if (!_startRun) std::erase_if(_startActions, [](const std::function<void()>& action) { return !action; });
}

}  // namespace attacks::bullets::core::state
