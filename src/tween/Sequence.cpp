/*
 * Forwards the building calls of a sequence handle to the SequenceCore behind it. Build goes
 * through Change, so a call on a handle whose sequence is no longer live is dropped. An added
 * tween travels as a locked pointer, which is null once that tween is gone, and Place ignores
 * null.
 */
#include "tween/Sequence.h"

#include "engine/RecyclingAllocator.h"
#include "tween/SequenceCore.h"
#include "tween/TweenRunner.h"

namespace tween {

template <class Action>
Sequence& Sequence::Build(Action action) {
    // Only sequences are made with a Sequence handle's constructor.
    return Change([&](detail::TweenCore& core) { action(static_cast<detail::SequenceCore&>(core)); });
}

Sequence& Sequence::Append(const Tween& tween) {
    return Build([&](auto& s) { s.Append(tween._core.lock()); });
}

Sequence& Sequence::Join(const Tween& tween) {
    return Build([&](auto& s) { s.Join(tween._core.lock()); });
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
    return Build([&](auto& s) { s.Insert(time, tween._core.lock()); });
}

Sequence& Sequence::AppendInterval(float seconds) {
    return Build([&](auto& s) { s.AppendInterval(seconds); });
}

Sequence& Sequence::PrependInterval(float seconds) {
    return Build([&](auto& s) { s.PrependInterval(seconds); });
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    return Build([&](auto& s) { s.AppendCallback(std::move(callback)); });
}

Sequence NewSequence() {
    auto core = std::allocate_shared<detail::SequenceCore>(engine::RecyclingAllocator<detail::SequenceCore>());
    // The runner takes shared ownership here; the returned handle holds a weak pointer and could
    // not keep the core alive.
    TweenRunner::Current().Add(core);
    return Sequence(core);
}

}  // namespace tween
