#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "game/attacks/bullets/core/state/IStatesHolder.h"

namespace attacks::bullets::core::state {

// A chain made the first time anything is asked of it. Most bullets end without ever
// running their other chains, so a chain whose making reads nothing that changes waits here.
class LazyStatesHolder : public IStatesHolder {
public:
    // `build` makes the chain; it is called once and never gives none.
    explicit LazyStatesHolder(std::function<std::unique_ptr<IStatesHolder>()> build) : _build(std::move(build)) {}
    LazyStatesHolder(const LazyStatesHolder&) = delete;
    LazyStatesHolder& operator=(const LazyStatesHolder&) = delete;

    void Start() override { Built().Start(); }
    void Update() override { Built().Update(); }
    void Finish() override { Built().Finish(); }
    void Next() override { Built().Next(); }
    void Init(std::vector<std::unique_ptr<IState>> states) override { Built().Init(std::move(states)); }

private:
    IStatesHolder& Built();

    std::function<std::unique_ptr<IStatesHolder>()> _build;
    std::unique_ptr<IStatesHolder> _built;
};

}  // namespace attacks::bullets::core::state
