#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/attacks/bullets/core/state/State.h"
#include "game/attacks/bullets/core/state/processors/core/adapters/PhysicsProcessorAdapter.h"
#include "game/attacks/bullets/core/state/processors/core/adapters/ViewAnimatorAdapter.h"

namespace bullettest {

using Journal = std::vector<std::string>;

// A processor that writes "label:start" / "label:finish" into a shared journal,
// counts its frames, and ends its state on demand as a deciding part does.
class RecordingProcessor : public attacks::bullets::core::state::processors::core::adapters::PhysicsProcessorAdapter {
public:
    RecordingProcessor(std::string label, std::shared_ptr<Journal> journal)
        : _label(std::move(label)), _journal(std::move(journal)) {}

    void Start() override { _journal->push_back(_label + ":start"); }
    void Update() override { ++updates; }
    void Finish() override { _journal->push_back(_label + ":finish"); }

    // The hand-over: the next state first, then this one stops.
    void End() {
        GetState()->Next();
        GetState()->Finish();
    }

    int updates = 0;

private:
    std::string _label;
    std::shared_ptr<Journal> _journal;
};

class RecordingAnimator : public attacks::bullets::core::state::processors::core::adapters::ViewAnimatorAdapter {
public:
    RecordingAnimator(std::string label, std::shared_ptr<Journal> journal)
        : _label(std::move(label)), _journal(std::move(journal)) {}

    void Start() override { _journal->push_back(_label + ":start"); }
    void Finish() override { _journal->push_back(_label + ":finish"); }

private:
    std::string _label;
    std::shared_ptr<Journal> _journal;
};

}  // namespace bullettest
