/*
 * Starts a timer that, when it fires, starts the next state and then finishes this one.
 */
#include "game/attacks/bullets/core/state/processors/common/impl/DelayedPhysicsProcessor.h"

#include "game/attacks/bullets/core/state/State.h"
#include "rx/Timer.h"

namespace attacks::bullets::core::state::processors::common::impl {

void DelayedPhysicsProcessor::Start() {
    rx::Timer(_delayInSec)
        .Subscribe([this] {
            GetState()->Next();
            // This comes back to Finish() below, so the bag is cleared from inside the timer's own
            // callback.
            GetState()->Finish();
        })
        .AddTo(_compositeDisposable);
}

void DelayedPhysicsProcessor::Finish() { _compositeDisposable.Clear(); }

}  // namespace attacks::bullets::core::state::processors::common::impl
