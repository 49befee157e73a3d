/*
 * Redirects anchors through the innermost clone context of the current thread. Each context
 * remembers the one that was active before it and brings it back when it ends, so nested contexts
 * must end in reverse order. Pairs are gathered by Map, and the first look-up sorts them if
 * needed.
 */
#include "engine/CloneContext.h"

#include <algorithm>

namespace engine {

namespace {
thread_local CloneContext* activeContext = nullptr;

bool ByOriginal(const std::pair<const Anchor*, std::shared_ptr<Anchor>>& entry, const Anchor* original) {
    return entry.first < original;
}
}  // namespace

CloneContext::CloneContext() : _outer(activeContext) { activeContext = this; }

CloneContext::~CloneContext() { activeContext = _outer; }

void CloneContext::Map(const Anchor* original, std::shared_ptr<Anchor> clone) {
    // Originals mapped in rising address order need no sort; 10, 30, then 20 clears the flag until
    // the next Find.
    _sorted = _sorted && (_map.empty() || _map.back().first < original);
    _map.emplace_back(original, std::move(clone));
}

const std::shared_ptr<Anchor>* CloneContext::Find(const Anchor* original) {
    if (!_sorted) {
        std::sort(_map.begin(), _map.end(), [](auto& a, auto& b) { return a.first < b.first; });
        _sorted = true;
    }
    auto found = std::lower_bound(_map.begin(), _map.end(), original, ByOriginal);
    return found != _map.end() && found->first == original ? &found->second : nullptr;
}

std::shared_ptr<Anchor> CloneContext::Remap(const std::shared_ptr<Anchor>& anchor) {
    if (!activeContext || !anchor) return anchor;
    const std::shared_ptr<Anchor>* mapped = activeContext->Find(anchor.get());
    return mapped ? *mapped : anchor;
}

std::shared_ptr<Anchor> CloneContext::Prepared(const Anchor* original) {
    if (!activeContext) return nullptr;
    const std::shared_ptr<Anchor>* mapped = activeContext->Find(original);
    // An anchor that already has a target belongs to a finished copy and is not handed out again.
    return mapped && !(*mapped)->target ? *mapped : nullptr;
}

}  // namespace engine
