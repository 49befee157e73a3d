/*
 * Lets tests check lifecycle order across objects: the overrides funnel into Note, and probes
 * pointed at one journal interleave their entries there.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace enginetest {

// Writes every lifecycle call it gets into a shared journal as "label:call".
class Probe : public engine::Cloneable<Probe> {
public:
    std::string label;
    // Not owned. The vector has to outlive the probe, because destruction is noted too; while
    // null, calls go unrecorded.
    std::vector<std::string>* journal = nullptr;
    engine::Ref<engine::SceneObject> target;  // any reference, for clone remapping
    engine::Ref<Probe> peer;
    int value = 0;
    // False drops just the per-frame entries, so create, enable and the like still show.
    bool logFrames = true;

protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void Start() override { Note("start"); }
    void FixedUpdate() override { if (logFrames) Note("fixed"); }
    void Update() override { if (logFrames) Note("update"); }
    void LateUpdate() override { if (logFrames) Note("late"); }
    void OnDestroyed() override { Note("destroyed"); }

private:
    void Note(const char* call) {
        if (journal) journal->push_back(label + ":" + call);
    }
};

}  // namespace enginetest
