/*
 * Holds the bullet on a target while a timer counts down. Update does the moving and the timer
 * alone decides when the state ends, so losing the target does not shorten it.
 */
#include "game/attacks/bullets/followingBullet/cloud/state/TransformAttachPhysicsProcessor.h"

#include <utility>

#include "game/attacks/bullets/core/state/State.h"
#include "rx/Timer.h"

namespace attacks::bullets::followingBullet::cloud::state {

TransformAttachPhysicsProcessor::TransformAttachPhysicsProcessor(engine::Ref<engine::SceneObject> bullet,
                                                                 engine::Ref<engine::SceneObject> attachTo,
                                                                 float timeInSec)
    : _bullet(std::move(bullet)), _attachTo(std::move(attachTo)), _timeInSec(timeInSec) {}

void TransformAttachPhysicsProcessor::Start() {
    rx::Timer(_timeInSec)
        .Subscribe([this] {
            GetState()->Next();
            GetState()->Finish();
        })
        .AddTo(_compositeDisposable);
}

// The whole world position is copied, depth included, so the bullet also takes over the target's
// z.
void TransformAttachPhysicsProcessor::Update() {
    if (_bullet && _attachTo) _bullet->GetTransform().SetPosition(_attachTo->GetTransform().Position());
}

// Drops the timer if the state ends early; otherwise its callback could still push the state on
// later.
void TransformAttachPhysicsProcessor::Finish() { _compositeDisposable.Clear(); }

}  // namespace attacks::bullets::followingBullet::cloud::state
