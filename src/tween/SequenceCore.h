#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/RecyclingAllocator.h"
#include "tween/TweenCore.h"

namespace tween::detail {

// A timeline of tweens, intervals and callbacks placed at start times. Its own
// ease and loops act on the timeline as a whole; it drives its tweens itself.
class SequenceCore final : public TweenCore {
public:
    SequenceCore();

    void Append(std::shared_ptr<TweenCore> item);
    void Join(std::shared_ptr<TweenCore> item);
    void Insert(double time, std::shared_ptr<TweenCore> item);
    void AppendInterval(double seconds);
    void PrependInterval(double seconds);
    void AppendCallback(std::function<void()> callback);

protected:
    void Render(std::int64_t loop, double eased) override;
    void ShowStart() override;
    void MarkKilled() override;

private:
    struct Item {
        double start;
        std::shared_ptr<TweenCore> core;
    };

    void Place(double start, std::shared_ptr<TweenCore> item);
    // Moves the timeline to `time`, forwards or backwards; false when a callback
    // killed or rewound the sequence on the way.
    bool Drive(double time);
    void ResetItems();

    std::vector<Item, engine::RecyclingAllocator<Item>> _items;  // by start time, then in the order they were added
    double _lastStart = 0;     // where the item added last begins: joins start there
    double _position = 0;      // the timeline's time last shown
    std::int64_t _loop = 0;    // the loop last shown
};

}  // namespace tween::detail
