#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/attacks/bullets/core/state/IState.h"
#include "game/attacks/bullets/core/state/IStatesHolder.h"
#include "game/attacks/bullets/core/state/processors/core/IPhysicsProcessor.h"
#include "game/attacks/bullets/core/state/processors/core/IViewAnimator.h"

namespace attacks::bullets::core::state {

// A stage of a bullet: a physics processor and a view animator, either optional.
// The part that decides the stage is over calls Next() and then Finish(), so the
// next stage starts before this one stops its tweens and subscriptions.
class State : public IState {
public:
    // Takes both parts and tells each it belongs to this state.
    State(IStatesHolder& statesHolder, std::unique_ptr<processors::core::IViewAnimator> viewAnimator,
          std::unique_ptr<processors::core::IPhysicsProcessor> physicsProcessor);
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State() override;

    void Start() override;
    bool Update() override;
    void Finish() override;
    void Next() override;
    void OnStart(std::function<void()> onStart) override;

    // Told by a processor whose frames do nothing: its frames are no longer called.
    void ProcessorIdle() { _processorIdle = true; }

private:
    // A run of the start actions in progress; runs nest when an action starts the state again.
    struct StartRun {
        StartRun* outer;
        bool stopped = false;    // the state finished: the actions not reached are dropped
        bool destroyed = false;  // the state is gone: nothing of it may be touched
    };

    void RunStartActions();
    void EndStartRun(StartRun& run);

    IStatesHolder& _statesHolder;
    std::unique_ptr<processors::core::IViewAnimator> _viewAnimator;
    std::unique_ptr<processors::core::IPhysicsProcessor> _physicsProcessor;
    // In the order given; an action is emptied once it has run or been dropped.
    std::vector<std::function<void()>> _startActions;
    StartRun* _startRun = nullptr;
    bool _processorIdle = false;
};

}  // namespace attacks::bullets::core::state
