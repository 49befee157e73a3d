#pragma once

#include <vector>

#include "rx/Subscription.h"

namespace rx {

// Ends a group of subscriptions together, typically those of one owner when it
// goes away. Destroying the bag disposes everything in it.
class SubscriptionBag {
public:
    SubscriptionBag() = default;
    ~SubscriptionBag();
    SubscriptionBag(const SubscriptionBag&) = delete;
    SubscriptionBag& operator=(const SubscriptionBag&) = delete;

    // Once the bag is disposed, anything added is disposed at once.
    void Add(Subscription subscription);

    // Disposes everything held; the bag stays usable.
    void Clear();

    // Disposes everything held and every later addition.
    void Dispose();

    bool IsDisposed() const { return _isDisposed; }

private:
    std::vector<Subscription> _subscriptions;
    bool _isDisposed = false;
};

}  // namespace rx
