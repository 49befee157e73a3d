#pragma once

#include "rx/Subject.h"

namespace rx {

// Forwards each pushed value to the current subscribers, in subscription order.
// No replay: a subscriber only sees values pushed after it subscribed, so one
// added during a delivery misses the value being delivered. Once completed, it
// forwards nothing more and completes new subscribers at once.
template <class T>
class EventStream : public Subject<T> {
public:
    EventStream() = default;
};

}  // namespace rx
