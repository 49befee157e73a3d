#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/CloneContext.h"
#include "engine/Referable.h"

namespace engine {

// A reference to a scene object or component that reads null once its target
// is destroyed. Equal when it names the same target; usable as a map key.
// Copying a Ref while a hierarchy is cloned redirects it into the clone.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: a null reference
    Ref(T* target) : _anchor(target ? target->GetAnchor() : nullptr) {}  // NOLINT
    Ref(T& target) : _anchor(target.GetAnchor()) {}  // NOLINT
    Ref(const Ref& other) : _anchor(CloneContext::Remap(other._anchor)) {}
    Ref(Ref&& other) noexcept = default;
    template <class U>
        requires std::is_base_of_v<T, U>
    Ref(const Ref<U>& other) : _anchor(CloneContext::Remap(other.GetAnchor())) {}  // NOLINT

    Ref& operator=(const Ref& other) {
        _anchor = CloneContext::Remap(other._anchor);
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept = default;

    T* Get() const {
        Referable* target = _anchor ? _anchor->target : nullptr;
        return target ? static_cast<T*>(target) : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // Narrows to a derived type; null when the target is not one.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    bool operator==(const Ref& other) const { return _anchor == other._anchor; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* target) const { return Get() == target; }

    const std::shared_ptr<Anchor>& GetAnchor() const { return _anchor; }

private:
    std::shared_ptr<Anchor> _anchor;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const noexcept {
        return std::hash<const engine::Anchor*>{}(ref.GetAnchor().get());
    }
};
