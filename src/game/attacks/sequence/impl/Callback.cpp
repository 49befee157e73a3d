#include "game/attacks/sequence/impl/Callback.h"

namespace attacks::sequence::impl {

Callback::Callback(std::function<void()> callback) : _callback(std::move(callback)) {}

std::shared_ptr<Callback> Callback::From(std::function<void()> callback) {
    return std::make_shared<Callback>(std::move(callback));
}

void Callback::Update() {
    // Finished before the action runs, so an action that throws still counts as done.
    _isFinished = true;
    _callback();
}

}  // namespace attacks::sequence::impl
