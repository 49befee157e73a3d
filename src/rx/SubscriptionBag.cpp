#include "rx/SubscriptionBag.h"

#include <algorithm>

namespace rx {

SubscriptionBag::~SubscriptionBag() { Dispose(); }

void SubscriptionBag::Add(Subscription subscription) {
    if (_isDisposed) {
        subscription.Dispose();
        return;
    }
    // A long-lived bag collects one-shot subscriptions that have ended on their
    // own; drop those before the storage has to grow.
    if (_subscriptions.size() == _subscriptions.capacity()) {
        std::erase_if(_subscriptions, [](const Subscription& held) { return held.IsDisposed(); });
    }
    _subscriptions.push_back(std::move(subscription));
}

void SubscriptionBag::Clear() {
    // Disposing may run code that adds to or clears this bag again; work on a
    // detached list so that cannot disturb the loop.
    std::vector<Subscription> held = std::move(_subscriptions);
    _subscriptions.clear();
    for (Subscription& subscription : held) {
        subscription.Dispose();
    }
    // The bag keeps its room for what comes next, unless disposing filled it again.
    held.clear();
    if (_subscriptions.empty()) _subscriptions.swap(held);
}

void SubscriptionBag::Dispose() {
    _isDisposed = true;
    Clear();
}

}  // namespace rx
