/*
 * Files objects in one vector per tag and notes each object's place in its tag._slot, so leaving
 * needs no search. Refile runs after the tag has changed: it takes the old tag from its argument
 * and the new one from the object.
 */
#include "engine/TagIndex.h"

#include "engine/SceneObject.h"

namespace engine {

void TagIndex::Take(SceneObject& object, const std::string& tag) {
    if (tag.empty()) return;
    auto found = _buckets.find(tag);
    if (found == _buckets.end()) return;
    std::vector<SceneObject*>& bucket = found->second;
    const std::size_t slot = object.tag._slot;
    // An object not filed here, or holding another bucket's slot, fails this test and nothing is
    // removed.
    if (slot >= bucket.size() || bucket[slot] != &object) return;
    // The last one takes the leaver's place.
    bucket[slot] = bucket.back();
    bucket[slot]->tag._slot = slot;
    bucket.pop_back();
}

void TagIndex::Refile(SceneObject& object, const std::string& previous) {
    Take(object, previous);
    const std::string& tag = object.tag;
    if (tag.empty()) return;
    std::vector<SceneObject*>& bucket = _buckets[tag];
    object.tag._slot = bucket.size();
    bucket.push_back(&object);
}

void TagIndex::Remove(SceneObject& object) { Take(object, object.tag); }

const std::vector<SceneObject*>* TagIndex::Find(const std::string& tag) const {
    auto found = _buckets.find(tag);
    // Emptied buckets stay in the map, so callers can meet an empty vector as well as null.
    return found == _buckets.end() ? nullptr : &found->second;
}

}  // namespace engine
