#include "game/attacks/bullets/core/state/State.h"

namespace attacks::bullets::core::state {

State::State(IStatesHolder& statesHolder, std::unique_ptr<processors::core::IViewAnimator> viewAnimator,
             std::unique_ptr<processors::core::IPhysicsProcessor> physicsProcessor)
    : _statesHolder(statesHolder),
      _viewAnimator(std::move(viewAnimator)),
      _physicsProcessor(std::move(physicsProcessor)) {
    if (_viewAnimator) _viewAnimator->SetState(this);
    if (_physicsProcessor) _physicsProcessor->SetState(this);
}

void State::Start() {
    if (_physicsProcessor) _physicsProcessor->Start();
    if (_viewAnimator) _viewAnimator->Start();
    _onStartSubject.OnNext();
}

void State::Update() {
    if (_physicsProcessor) _physicsProcessor->Update();
}

void State::Finish() {
    if (_physicsProcessor) _physicsProcessor->Finish();
    if (_viewAnimator) _viewAnimator->Finish();
    _compositeDisposable.Clear();
}

void State::Next() { _statesHolder.Next(); }

void State::OnStart(std::function<void()> onStart) {
    _onStartSubject.AsObservable()
        .First()
        .Subscribe([action = std::move(onStart)] { action(); })
        .AddTo(_compositeDisposable);
}

}  // namespace attacks::bullets::core::state
