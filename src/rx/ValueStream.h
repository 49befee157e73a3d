#pragma once

#include <utility>

#include "rx/Subject.h"

namespace rx {

// An event stream with a current value: each new subscriber receives the
// current value at once, inside Subscribe, then every later push. A subscriber
// added during a delivery therefore gets the value being delivered as its
// replay. Every push notifies, equal or not. After completion the value stays
// readable, nothing more is forwarded and new subscribers are completed at once
// without a replay.
template <class T>
class ValueStream : public Subject<T> {
public:
    explicit ValueStream(T initial = T{}) : Subject<T>(std::move(initial)) {}

    const T& Value() const { return this->Core()->Current(); }
};

}  // namespace rx
