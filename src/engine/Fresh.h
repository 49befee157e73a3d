#pragma once

#include <utility>

namespace engine {

// A member that belongs to one live instance only: copying a component (cloning
// a template) gives the copy a default-made value instead. Streams, subscription
// bags and built state chains live in one.
template <class T>
class Fresh {
public:
    Fresh() = default;
    Fresh(const Fresh&) {}
    Fresh& operator=(const Fresh&) { return *this; }

    T& Get() { return _value; }
    const T& Get() const { return _value; }
    T& operator*() { return _value; }
    const T& operator*() const { return _value; }
    T* operator->() { return &_value; }
    const T* operator->() const { return &_value; }

private:
    T _value{};
};

}  // namespace engine
