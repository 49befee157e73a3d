#pragma once

#include <memory>

#include "rx/Disposable.h"

namespace rx {

class SubscriptionBag;

// A handle on a live subscription. Letting the handle go does not end the
// subscription: it lasts until disposed, its source completes, or the source is
// destroyed. An empty handle counts as disposed.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<Disposable> target) : _target(std::move(target)) {}

    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&&) noexcept = default;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    void Dispose();
    bool IsDisposed() const;

    // Hands the subscription to the bag, which disposes it with the others.
    void AddTo(SubscriptionBag& bag) &&;

private:
    std::shared_ptr<Disposable> _target;
};

}  // namespace rx
