/*
 * Makes the wrapped chain on first use and drops the builder, so later calls reuse that one chain.
 */
#include "game/attacks/bullets/core/state/LazyStatesHolder.h"

#include <utility>

namespace attacks::bullets::core::state {

IStatesHolder& LazyStatesHolder::Built() {
    if (!_built) _built = std::exchange(_build, nullptr)();
    return *_built;
}

}  // namespace attacks::bullets::core::state
