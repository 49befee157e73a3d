#pragma once

#include <functional>
#include <memory>

#include "game/attacks/bullets/core/state/IState.h"
#include "game/attacks/bullets/core/state/IStatesHolder.h"
#include "game/attacks/bullets/core/state/processors/core/IPhysicsProcessor.h"
#include "game/attacks/bullets/core/state/processors/core/IViewAnimator.h"
#include "rx/EventStream.h"
#include "rx/SubscriptionBag.h"
#include "rx/Unit.h"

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

    void Start() override;
    void Update() override;
    void Finish() override;
    void Next() override;
    void OnStart(std::function<void()> onStart) override;

private:
    IStatesHolder& _statesHolder;
    std::unique_ptr<processors::core::IViewAnimator> _viewAnimator;
    std::unique_ptr<processors::core::IPhysicsProcessor> _physicsProcessor;
    rx::EventStream<rx::Unit> _onStartSubject;
    rx::SubscriptionBag _compositeDisposable;
};

}  // namespace attacks::bullets::core::state
