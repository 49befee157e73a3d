#include "tween/SequenceCore.h"

#include <algorithm>

#include "engine/RecyclingAllocator.h"

namespace tween::detail {

// A sequence runs evenly as a whole unless it is given an ease.
SequenceCore::SequenceCore() : TweenCore(0) { SetEase(Ease::Linear); }

void SequenceCore::Append(std::shared_ptr<TweenCore> item) { Place(_duration, std::move(item)); }

void SequenceCore::Join(std::shared_ptr<TweenCore> item) { Place(_lastStart, std::move(item)); }

void SequenceCore::Insert(double time, std::shared_ptr<TweenCore> item) { Place(std::max(time, 0.0), std::move(item)); }

void SequenceCore::AppendInterval(double seconds) {
    _lastStart = _duration;
    _duration += std::max(seconds, 0.0);
}

void SequenceCore::PrependInterval(double seconds) {
    seconds = std::max(seconds, 0.0);
    for (auto& item : _items) item.start += seconds;
    _lastStart += seconds;
    _duration += seconds;
}

void SequenceCore::AppendCallback(std::function<void()> callback) {
    auto call = std::allocate_shared<TweenCore>(engine::RecyclingAllocator<TweenCore>(), 0);
    call->OnComplete(std::move(callback));
    Append(std::move(call));
}

void SequenceCore::Place(double start, std::shared_ptr<TweenCore> item) {
    if (!item || item.get() == this || item->IsNested() || item->_killed) return;
    item->_parent = this;
    // A loop for ever would never let the sequence end.
    if (item->_loops < 0) item->_loops = 1;
    auto at = std::upper_bound(_items.begin(), _items.end(), start,
                               [](double s, const Item& i) { return s < i.start; });
    _duration = std::max(_duration, start + item->TotalDuration());
    _items.insert(at, Item{start, std::move(item)});
    _lastStart = start;
}

void SequenceCore::Render(std::int64_t loop, double eased) {
    // Taken back across loops by an outer yoyo: replay from the start.
    if (loop < _loop) ShowStart();
    while (_loop < loop) {
        const bool backward = _loopType == LoopType::Yoyo && _loop % 2 == 1;
        if (!Drive(EaseAt(backward ? 0.0 : 1.0) * _duration)) return;
        ++_loop;
        if (_loopType == LoopType::Restart) ResetItems();
    }
    Drive(eased * _duration);
}

bool SequenceCore::Drive(double time) {
    time = std::clamp(time, 0.0, _duration);
    const bool forward = time >= _position;
    _position = time;
    const std::uint64_t epoch = Epoch();
    // Indexes, not iterators: a callback may add to the sequence.
    if (forward) {
        for (std::size_t i = 0; i < _items.size() && _items[i].start <= time + Epsilon; ++i) {
            _items[i].core->Goto(time - _items[i].start);
            if (Epoch() != epoch) return false;
        }
    } else {
        for (std::size_t i = _items.size(); i-- > 0;) {
            Item& item = _items[i];
            if (!item.core->_started) continue;
            if (time <= item.start + Epsilon)
                item.core->Reset();  // passed back over its start: it runs again going forward
            else
                item.core->Goto(time - item.start);
            if (Epoch() != epoch) return false;
        }
    }
    return true;
}

void SequenceCore::ResetItems() {
    // Latest first, so the earliest tween's start values are the ones that stay.
    for (std::size_t i = _items.size(); i-- > 0;) _items[i].core->Reset();
    _position = 0;
}

void SequenceCore::ShowStart() {
    ResetItems();
    _loop = 0;
}

void SequenceCore::MarkKilled() {
    TweenCore::MarkKilled();
    for (auto& item : _items) item.core->MarkKilled();
}

}  // namespace tween::detail
