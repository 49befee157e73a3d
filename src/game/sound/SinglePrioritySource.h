#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace sound {

// One audio source shared by several requesters of looping clips: it plays the clip
// of the highest priority among those still requested.
class SinglePrioritySource : public engine::Cloneable<SinglePrioritySource> {
public:
    // A requested clip with its priority and how many requesters still want it.
    class PrioritySource {
    public:
        PrioritySource(int rank, engine::audio::Clip sound) : priority(rank), clip(std::move(sound)) {}

        int priority;
        engine::audio::Clip clip;

        bool IsUsing() const { return _listenersCount > 0; }
        void Subscribe() { ++_listenersCount; }
        void Unsubscribe() { --_listenersCount; }

        // Records of the same clip are the same record.
        bool operator==(const PrioritySource& other) const { return clip == other.clip; }
        std::size_t Hash() const;
        std::string ToString() const;

    private:
        int _listenersCount = 1;
    };

    // A clip already requested (by name) gains a requester and keeps its first priority.
    void AddClip(int priority, const engine::audio::Clip& clip);
    // One requester fewer; the clip goes when none is left. An unknown clip is ignored.
    void RemoveClip(const engine::audio::Clip& clip);

    // The record being played; null when nothing is requested.
    const PrioritySource* Current() const;

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    PrioritySource* FindByName(const engine::audio::Clip& clip);
    void Recompute();

    engine::Ref<engine::audio::AudioSource> _audioSource;
    // Sorted by priority at each change; the current record is the last.
    engine::Fresh<std::vector<PrioritySource>> _sources;
};

}  // namespace sound
