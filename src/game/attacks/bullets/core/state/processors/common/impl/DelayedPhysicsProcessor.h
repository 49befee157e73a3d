#pragma once

#include "game/attacks/bullets/core/state/processors/core/adapters/PhysicsProcessorAdapter.h"
#include "rx/SubscriptionBag.h"

namespace attacks::bullets::core::state::processors::common::impl {

// Ends its state after a span of game time; a state finished earlier cancels it.
class DelayedPhysicsProcessor : public core::adapters::PhysicsProcessorAdapter {
public:
    explicit DelayedPhysicsProcessor(float delayInSec) : _delayInSec(delayInSec) {}

    void Start() override;
    void Finish() override;

private:
    float _delayInSec;
    rx::SubscriptionBag _compositeDisposable;
};

}  // namespace attacks::bullets::core::state::processors::common::impl
