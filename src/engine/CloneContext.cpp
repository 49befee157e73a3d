#include "engine/CloneContext.h"

namespace engine {

namespace {
thread_local CloneContext* active = nullptr;
}

CloneContext::CloneContext() : _outer(active) { active = this; }

CloneContext::~CloneContext() { active = _outer; }

std::shared_ptr<Anchor> CloneContext::Remap(const std::shared_ptr<Anchor>& anchor) {
    if (!active || !anchor) return anchor;
    auto found = active->_map.find(anchor.get());
    return found == active->_map.end() ? anchor : found->second;
}

}  // namespace engine
