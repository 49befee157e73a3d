#pragma once

#include <cstddef>
#include <limits>
#include <typeinfo>
#include <unordered_map>

#include "engine/Component.h"

namespace engine {

// dynamic_cast<T*>(component), remembered per kind of component. Where a component's T part
// lies within it is the same for every component of one most-derived type, so the cast is
// made once per type (per thread) and after that the answer is a look-up: a failed
// dynamic_cast walks the whole class hierarchy comparing type names, and component look-ups
// are most of what many frames do.
template <class T>
T* ComponentCast(Component* component) {
    if (!component) return nullptr;
    constexpr std::ptrdiff_t NotA = std::numeric_limits<std::ptrdiff_t>::min();
    thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    const std::type_info* type = &typeid(*component);
    auto known = offsets.find(type);
    if (known == offsets.end()) {
        T* cast = dynamic_cast<T*>(component);
        const std::ptrdiff_t offset =
            cast ? reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(component) : NotA;
        known = offsets.emplace(type, offset).first;
    }
    if (known->second == NotA) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + known->second);
}

}  // namespace engine
