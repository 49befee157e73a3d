#include "tween/TweenRunner.h"

#include <algorithm>
#include <iterator>

#include "engine/Prefetch.h"
#include "engine/World.h"

namespace tween {

TweenRunner::TweenRunner(engine::World& world)
    : _world(world), _hook(world.AddHook(engine::FramePhase::Tweens, [this] { Advance(); })) {}

TweenRunner::~TweenRunner() { _world.RemoveHook(_hook); }

TweenRunner& TweenRunner::Current() { return engine::World::Current().Service<TweenRunner>(); }

void TweenRunner::Add(std::shared_ptr<detail::TweenCore> core) { _added.push_back(std::move(core)); }

namespace {
constexpr std::size_t FetchAhead = 8;
}  // namespace

void TweenRunner::Advance() {
    _running.insert(_running.end(), std::make_move_iterator(_added.begin()), std::make_move_iterator(_added.end()));
    _added.clear();
    const double scaled = _world.GetClock().DeltaTime();
    const double unscaled = _world.GetClock().UnscaledDeltaTime();
    // Callbacks only add to `_added` and mark tweens; `_running` keeps its size meanwhile.
    // The tweens lie apart in memory: the ones a few places ahead are fetched meanwhile.
    const std::size_t count = _running.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + FetchAhead < count) engine::Prefetch(_running[i + FetchAhead].get(), sizeof(detail::TweenCore));
        detail::TweenCore& core = *_running[i];
        double delta = core.IgnoresTimeScale() ? unscaled : scaled;
        if (delta > 0) core.Advance(delta);
    }
    std::erase_if(_running, [](const auto& core) { return core->IsFinished(); });
}

}  // namespace tween
