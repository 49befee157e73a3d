/*
 * Constructing a context makes it the thread's current one until its destructor puts the previous
 * one back, so contexts can nest but must end in reverse order. The static look-ups ask only the
 * innermost one, by binary search over the pairs given to Map.
 */
#include "engine/CloneContext.h"

#include <algorithm>

namespace engine {

namespace {
thread_local CloneContext* active = nullptr;

bool ByOriginal(const std::pair<const Anchor*, std::shared_ptr<Anchor>>& entry, const Anchor* original) {
    return entry.first < original;
}
}  // namespace

CloneContext::CloneContext() : _outer(active) { active = this; }

CloneContext::~CloneContext() { active = _outer; }

void CloneContext::Map(const Anchor* original, std::shared_ptr<Anchor> clone) {
    // Stays true while originals arrive in ascending address order, which spares Find the sort.
    _sorted = _sorted && (_map.empty() || _map.back().first < original);
    _map.emplace_back(original, std::move(clone));
}

const std::shared_ptr<Anchor>* CloneContext::Find(const Anchor* original) {
    if (!_sorted) {
        std::sort(_map.begin(), _map.end(), [](auto& a, auto& b) { return a.first < b.first; });
        _sorted = true;
    }
    auto found = std::lower_bound(_map.begin(), _map.end(), original, ByOriginal);
    // The search stops at the first address not below the original, which may belong to another
    // anchor.
    return found != _map.end() && found->first == original ? &found->second : nullptr;
}

std::shared_ptr<Anchor> CloneContext::Remap(const std::shared_ptr<Anchor>& anchor) {
    if (!active || !anchor) return anchor;
    const std::shared_ptr<Anchor>* mapped = active->Find(anchor.get());
    return mapped ? *mapped : anchor;
}

std::shared_ptr<Anchor> CloneContext::Prepared(const Anchor* original) {
    if (!active) return nullptr;
    const std::shared_ptr<Anchor>* mapped = active->Find(original);
    return mapped && !(*mapped)->target ? *mapped : nullptr;
}

}  // namespace engine
