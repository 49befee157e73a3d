#pragma once

namespace rx {

// Something a Subscription can end: a subscriber entry, an operator's upstream
// links, a scheduled action.
class Disposable {
public:
    virtual ~Disposable() = default;

    // Safe to call more than once; only the first call has an effect.
    virtual void Dispose() = 0;
    virtual bool IsDisposed() const = 0;
};

}  // namespace rx
