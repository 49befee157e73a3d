#pragma once

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "rx/EventStream.h"
#include "rx/Observable.h"
#include "rx/Unit.h"

namespace ui {

// A relay: an animation or another control fires the actions wired to it by one call.
class Event : public engine::Cloneable<Event> {
public:
    rx::Observable<rx::Unit> OnEvent() { return _onEvent->AsObservable(); }
    void Invoke() { _onEvent->OnNext(); }

private:
    engine::Fresh<rx::EventStream<rx::Unit>> _onEvent;
};

}  // namespace ui
