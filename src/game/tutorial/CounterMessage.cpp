/*
 * Follows a count while enabled: each value either rewrites the label or, at the goal, raises
 * `onFinish`.
 */
#include "game/tutorial/CounterMessage.h"

#include "engine/ui/Text.h"

namespace tutorial {

void CounterMessage::OnEnable() {
    ObserveCount().Subscribe([this](int count) { OnCount(count); }).AddTo(*_compositeDisposable);
}

void CounterMessage::OnCount(int count) {
    if (count >= maxCount) {
        // Later counts are not this lesson's.
        _compositeDisposable->Clear();
        onFinish.Invoke();
        return;
    }
    // With a `maxCount` of 3, a count of 1 shows 2.
    if (auto* label = text.Get()) label->Localised(tableKey, stringKey, {std::to_string(maxCount - count)});
}

}  // namespace tutorial
