#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "game/tutorial/LessonEvent.h"
#include "rx/Observable.h"
#include "rx/SubscriptionBag.h"

namespace engine::ui {
class Text;
}

namespace tutorial {

// A lesson's line that counts down to its goal: while its panel is shown it
// reads the entry with the number still to go, and meets the goal once the
// count reaches `maxCount`. A count already past the goal when the panel comes
// up (counted under an earlier panel) meets it at once rather than never.
class CounterMessage : public engine::Component {
public:
    engine::Ref<engine::ui::Text> text;
    std::string tableKey;
    std::string stringKey;
    int maxCount = 3;
    LessonEvent onFinish;

protected:
    // The count at once, then every change.
    virtual rx::Observable<int> ObserveCount() const = 0;
    // What a message without its counter reads: nothing, ever.
    static rx::Observable<int> NoCount() {
        return rx::Observable<int>([](rx::Observer<int>) { return rx::Subscription(); });
    }

    void OnEnable() override;
    void OnDisable() override { _compositeDisposable->Clear(); }
    void OnDestroyed() override { _compositeDisposable->Dispose(); }

private:
    void OnCount(int count);

    engine::Fresh<rx::SubscriptionBag> _compositeDisposable;
};

}  // namespace tutorial
