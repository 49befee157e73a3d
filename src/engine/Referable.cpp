/*
 * Binds a copy to the anchor its clone prepared, or to a fresh one.
 */
#include "engine/Referable.h"

#include "engine/CloneContext.h"

namespace engine {

Referable::Referable(const Referable& original) : _anchor(CloneContext::Prepared(original._anchor.get())) {
    if (!_anchor) _anchor = MakeAnchor(nullptr);
    _anchor->target = this;
}

}  // namespace engine
