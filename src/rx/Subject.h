#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <utility>

#include "rx/Observable.h"
#include "rx/SubjectCore.h"
#include "rx/Unit.h"

namespace rx {

// What event streams and value streams share: pushing, completing and
// subscribing, all through one shared core that subscriptions hold weakly.
template <class T>
class Subject {
public:
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    // Without a core nobody listens, so a push reaches no one.
    void OnNext(const T& value) {
        if (_core) _core->OnNext(value);
    }
    void OnNext()
        requires std::same_as<T, Unit>
    {
        if (_core) _core->OnNext(Unit{});
    }
    void OnCompleted() {
        if (_core)
            _core->OnCompleted();
        else
            _completedWithoutCore = true;
    }
    bool IsCompleted() const { return _core ? _core->IsCompleted() : _completedWithoutCore; }

    Subscription Subscribe(Observer<T> observer) { return EnsureCore().Subscribe(std::move(observer)); }
    template <class OnNext, class OnCompleted>
    Subscription Subscribe(OnNext onNext, OnCompleted onCompleted) {
        return Subscribe(Observer<T>(std::move(onNext), std::move(onCompleted)));
    }

    // Subscribing through it after the stream is gone yields an ended subscription.
    Observable<T> AsObservable() const { return EnsureCore().AsObservable(); }

protected:
    // A current value makes the subject replay it to each new subscriber; the value lives in the core,
    // which is made at once.
    explicit Subject(std::optional<T> current) : _core(SubjectCore<T>::Create(std::move(current))) {}
    // Without a replay value the core is made by the first subscriber: a stream nobody
    // listens to costs no allocation.
    Subject() = default;
    ~Subject() = default;

    const std::shared_ptr<SubjectCore<T>>& Core() const { return _core; }

private:
    SubjectCore<T>& EnsureCore() const {
        if (!_core) {
            _core = SubjectCore<T>::Create();
            if (_completedWithoutCore) _core->OnCompleted();
        }
        return *_core;
    }

    mutable std::shared_ptr<SubjectCore<T>> _core;
    bool _completedWithoutCore = false;
};

}  // namespace rx
