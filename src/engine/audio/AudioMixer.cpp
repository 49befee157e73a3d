/*
 * Keeps the mixer groups in a flat vector where each one points to its parent by index, and works
 * out a group's gain by walking those indices up to the root. A level is set through the group's
 * parameter, stored in decibels and then announced to the subscribers.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine::audio {

void AudioMixer::AddGroup(std::string name, std::string parameter, const std::string& parent) {
    if (HasGroup(name)) throw std::logic_error("mixer group \"" + name + "\" exists already");
    int parentIndex = parent.empty() ? -1 : Find(parent);
    // A parent has to be added before its children, so a parent index is always lower than the
    // child's and the walk in Gain always ends.
    if (!parent.empty() && parentIndex < 0) throw std::logic_error("mixer group \"" + parent + "\" does not exist");
    _groups.push_back({std::move(name), std::move(parameter), parentIndex});
}

int AudioMixer::Find(const std::string& name) const {
    for (std::size_t i = 0; i < _groups.size(); ++i)
        if (_groups[i].name == name) return static_cast<int>(i);
    return -1;
}

int AudioMixer::FindParameter(const std::string& parameter) const {
    for (std::size_t i = 0; i < _groups.size(); ++i)
        if (_groups[i].parameter == parameter) return static_cast<int>(i);
    return -1;
}

bool AudioMixer::SetFloat(const std::string& parameter, float db) {
    int index = FindParameter(parameter);
    // NaN is refused here because clamp would let it through.
    if (index < 0 || std::isnan(db)) return false;
    Group& group = _groups[static_cast<std::size_t>(index)];
    float level = std::clamp(db, SilenceDb, LoudestDb);
    // Compared after clamping: with the level at 20, setting 30 succeeds but announces nothing.
    if (level == group.db) return true;
    group.db = level;
    LevelChange change{group.name, level};
    _levelChanged.OnNext(&change);
    return true;
}

float AudioMixer::GetFloat(const std::string& parameter) const {
    int index = FindParameter(parameter);
    return index < 0 ? SilenceDb : _groups[static_cast<std::size_t>(index)].db;
}

float AudioMixer::Gain(const std::string& group) const {
    int index = Find(group);
    if (index < 0) return 0;
    float gain = 1;
    // Gains multiply along the path: -20 dB under a parent at -20 dB gives 0.1 * 0.1 = 0.01.
    for (; index >= 0; index = _groups[static_cast<std::size_t>(index)].parent)
        gain *= ToGain(_groups[static_cast<std::size_t>(index)].db);
    return gain;
}

// 0 dB gives 1 and 20 dB gives 10; -80 dB gives exactly 0, not the formula's 0.0001.
float AudioMixer::ToGain(float db) { return db <= SilenceDb ? 0.0f : std::pow(10.0f, db / 20.0f); }

}  // namespace engine::audio
