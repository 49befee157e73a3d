#pragma once

#include <string>
#include <vector>

#include "rx/EventStream.h"
#include "rx/Observable.h"

namespace engine::audio {

// Groups of sound in a tree, each with a level in decibels exposed under a parameter
// name ("Music Volume"). A group's gain is its own times its parent's; -80 dB and
// below is silence.
class AudioMixer {
public:
    static constexpr float SilenceDb = -80;
    static constexpr float LoudestDb = 20;

    struct LevelChange {
        std::string group;
        float db;
    };

    // `parent` must name an existing group, or be empty for a root.
    void AddGroup(std::string name, std::string parameter, const std::string& parent = {});
    bool HasGroup(const std::string& name) const { return Find(name) >= 0; }

    // The level under an exposed parameter, kept within -80..20 dB. False (and
    // nothing changes) for an unknown parameter.
    bool SetFloat(const std::string& parameter, float db);
    // The parameter's level; -80 for an unknown one.
    float GetFloat(const std::string& parameter) const;

    // The linear gain of a group through all its parents; 0 for an unknown group.
    float Gain(const std::string& group) const;

    // Each change of a group's level, after it is made; the change lives for the call.
    rx::Observable<const LevelChange*> ObserveLevel() { return _levelChanged.AsObservable(); }

    static float ToGain(float db);

private:
    struct Group {
        std::string name;
        std::string parameter;
        int parent;
        float db = 0;
    };

    int Find(const std::string& name) const;
    int FindParameter(const std::string& parameter) const;

    std::vector<Group> _groups;
    rx::EventStream<const LevelChange*> _levelChanged;
};

}  // namespace engine::audio
