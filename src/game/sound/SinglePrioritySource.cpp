/*
 * Requests are kept as records in a list sorted by priority, one per clip name, each counting its
 * requesters. AddClip and RemoveClip change that list, and FixedUpdate brings the source into line
 * with its last record. A new top clip is therefore heard at the next fixed step, not within the
 * call.
 */
#include "game/sound/SinglePrioritySource.h"

#include <algorithm>
#include <functional>

#include "engine/SceneObject.h"

namespace sound {

namespace {
// Two null clips match, but a null clip and a real one do not.
bool SameName(const engine::audio::Clip& a, const engine::audio::Clip& b) {
    if (!a || !b) return a == b;
    return a->name == b->name;
}
}  // namespace

std::size_t SinglePrioritySource::PrioritySource::Hash() const {
    return clip ? std::hash<const engine::audio::AudioClip*>{}(clip.get()) : 0;
}

std::string SinglePrioritySource::PrioritySource::ToString() const {
    return (clip ? clip->name : std::string()) + " " + std::to_string(priority);
}

void SinglePrioritySource::Start() {
    _audioSource = Object().GetComponent<engine::audio::AudioSource>();
    if (!Current() && _audioSource) _audioSource->clip = nullptr;
}

SinglePrioritySource::PrioritySource* SinglePrioritySource::FindByName(const engine::audio::Clip& clip) {
    auto found = std::find_if(_sources->begin(), _sources->end(),
                              [&](const PrioritySource& source) { return SameName(source.clip, clip); });
    return found == _sources->end() ? nullptr : &*found;
}

void SinglePrioritySource::AddClip(int priority, const engine::audio::Clip& clip) {
    if (PrioritySource* known = FindByName(clip)) {
        known->Subscribe();
        return;
    }
    // A new record already counts one listener, so the first request needs no Subscribe.
    _sources->emplace_back(priority, clip);
    Recompute();
}

void SinglePrioritySource::RemoveClip(const engine::audio::Clip& clip) {
    PrioritySource* known = FindByName(clip);
    if (!known) return;
    known->Unsubscribe();
    if (known->IsUsing()) return;
    // The pointer is turned into an index for the erase and must not be used afterwards.
    _sources->erase(_sources->begin() + (known - _sources->data()));
    Recompute();
}

void SinglePrioritySource::Recompute() {
    // Being stable, the sort leaves the latest of equal priorities last: with A and then B both
    // added at 1, B plays.
    std::stable_sort(_sources->begin(), _sources->end(),
                     [](const PrioritySource& a, const PrioritySource& b) { return a.priority < b.priority; });
    // Without this, asking again for the clip just stopped would match the old name in FixedUpdate
    // and never call Play.
    if (!Current() && _audioSource) _audioSource->clip = nullptr;
}

const SinglePrioritySource::PrioritySource* SinglePrioritySource::Current() const {
    return _sources->empty() ? nullptr : &_sources->back();
}

void SinglePrioritySource::FixedUpdate() {
    if (!_audioSource) return;
    const PrioritySource* current = Current();
    if (!current) {
        _audioSource->Stop();
        return;
    }
    if (_audioSource->clip && SameName(_audioSource->clip, current->clip)) return;
    _audioSource->clip = current->clip;
    _audioSource->Play();
}

}  // namespace sound
