#pragma once

#include <functional>
#include <utility>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "game/attacks/bullets/core/state/IStatesHolder.h"

namespace attacks::bullets::core::state {

// The chain of a single state that ends a bullet: its scene object goes at the end of
// the frame, then the state's one start action announces how the bullet ended. It runs
// as a StatesHolder of that one State would, but lies in one block made with the bullet,
// so that ending a bullet takes nothing from the heap.
class EndingStatesHolder : public IStatesHolder {
public:
    EndingStatesHolder(engine::Ref<engine::SceneObject> bulletObject, std::function<void()> announce)
        : _bulletObject(std::move(bulletObject)), _announce(std::move(announce)) {}
    EndingStatesHolder(const EndingStatesHolder&) = delete;
    EndingStatesHolder& operator=(const EndingStatesHolder&) = delete;

    void Start() override { Next(); }
    // The state does nothing in frames.
    void Update() override {}
    void Finish() override;
    // Starts the state; once it runs, rewinds and finishes the chain.
    void Next() override;

private:
    engine::Ref<engine::SceneObject> _bulletObject;
    std::function<void()> _announce;  // emptied once it has run or been dropped
    bool _entered = false;            // the state is the one a Next has reached
    bool _started = false;            // the state has become the chain's current one
    bool _finished = false;
};

}  // namespace attacks::bullets::core::state
