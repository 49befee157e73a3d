#include "game/attacks/bullets/core/state/EndingStatesHolder.h"

#include <utility>

#include "engine/World.h"

namespace attacks::bullets::core::state {

void EndingStatesHolder::Next() {
    if (_entered) {
        _entered = false;
        Finish();
        return;
    }
    _entered = true;
    // A chain finished before it started never gets a current state.
    if (!_finished) _started = true;
    if (!_started) return;
    if (engine::SceneObject* bulletObject = _bulletObject.Get()) bulletObject->GetWorld().Destroy(*bulletObject);
    // Taken out before it runs: a start from inside it finds nothing more to announce.
    if (std::function<void()> announce = std::exchange(_announce, nullptr)) announce();
}

void EndingStatesHolder::Finish() {
    // A finished state drops the start action it has not run.
    if (_started) _announce = nullptr;
    _finished = true;
}

}  // namespace attacks::bullets::core::state
