#include "rx/Subscription.h"

#include "rx/SubscriptionBag.h"

namespace rx {

void Subscription::Dispose() {
    // Let go of the target before disposing, so a dispose that reaches back to
    // this handle finds it already empty.
    if (std::shared_ptr<Disposable> target = std::move(_target)) {
        target->Dispose();
    }
}

bool Subscription::IsDisposed() const { return !_target || _target->IsDisposed(); }

void Subscription::AddTo(SubscriptionBag& bag) && { bag.Add(std::move(*this)); }

}  // namespace rx
