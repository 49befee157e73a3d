#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>

#include "rx/Disposable.h"
#include "rx/Observable.h"
#include "rx/Observer.h"
#include "rx/Subscription.h"

namespace rx {

// What one CombineLatest subscription holds: the latest value of each source
// and the links to all of them.
template <class... Ts>
class CombineLatestLink final : public Disposable, public std::enable_shared_from_this<CombineLatestLink<Ts...>> {
public:
    explicit CombineLatestLink(Observer<std::tuple<Ts...>> observer) : _observer(std::move(observer)) {}

    void Connect(const Observable<Ts>&... sources) { Connect(std::index_sequence_for<Ts...>{}, sources...); }

    void Dispose() override {
        if (_isDisposed) return;
        _isDisposed = true;
        DisposeUpstreams();
    }

    bool IsDisposed() const override { return _isDisposed; }

private:
    template <std::size_t... Is>
    void Connect(std::index_sequence<Is...>, const Observable<Ts>&... sources) {
        (ConnectOne<Is>(sources), ...);
        // Something may have ended the combination while a source was being
        // subscribed, before its handle was stored.
        if (_isDisposed) DisposeUpstreams();
    }

    // The sources' callbacks own the link, so it lasts as long as the
    // subscriptions do, whether or not anyone keeps the handle.
    template <std::size_t I, class T>
    void ConnectOne(const Observable<T>& source) {
        if (_isDisposed) return;
        std::shared_ptr<CombineLatestLink> self = this->shared_from_this();
        _upstreams[I] = source.Subscribe(Observer<T>(
            [self](const T& value) { self->template Receive<I>(value); },
            [self] { self->template SourceCompleted<I>(); }));
    }

    void DisposeUpstreams() {
        for (Subscription& upstream : _upstreams) upstream.Dispose();
    }

    template <std::size_t I, class T>
    void Receive(const T& value) {
        if (_isDisposed) return;
        std::get<I>(_latest) = value;
        const bool isComplete = std::apply([](const auto&... latest) { return (latest.has_value() && ...); }, _latest);
        if (!isComplete) return;
        _observer.OnNext(std::apply([](const auto&... latest) { return std::tuple<Ts...>(*latest...); }, _latest));
    }

    template <std::size_t I>
    void SourceCompleted() {
        if (_isDisposed) return;
        // A source that ends without a value means nothing can ever be combined.
        ++_completedCount;
        if (_completedCount < sizeof...(Ts) && std::get<I>(_latest).has_value()) return;
        Dispose();
        _observer.OnCompleted();
    }

    Observer<std::tuple<Ts...>> _observer;
    std::tuple<std::optional<Ts>...> _latest;
    std::array<Subscription, sizeof...(Ts)> _upstreams;
    std::size_t _completedCount = 0;
    bool _isDisposed = false;
};

// Combines the latest values of all sources: the first tuple comes once every
// source has a value, then one for each value of any source. Completes when all
// sources have completed, or when one completes without ever having a value.
template <class... Ts>
    requires(sizeof...(Ts) >= 2)
Observable<std::tuple<Ts...>> CombineLatest(Observable<Ts>... sources) {
    return Observable<std::tuple<Ts...>>([sources...](Observer<std::tuple<Ts...>> observer) {
        auto link = std::make_shared<CombineLatestLink<Ts...>>(std::move(observer));
        link->Connect(sources...);
        return Subscription(link);
    });
}

}  // namespace rx
