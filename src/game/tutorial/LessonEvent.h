#pragma once

#include "engine/Fresh.h"
#include "rx/EventStream.h"
#include "rx/Observable.h"
#include "rx/Unit.h"

namespace tutorial {

// An event of a lesson (its panel shown, its goal met) with the actions the scene wires to it.
class LessonEvent {
public:
    rx::Observable<rx::Unit> Observe() const { return _stream->AsObservable(); }
    void Invoke() { _stream->OnNext(); }

private:
    engine::Fresh<rx::EventStream<rx::Unit>> _stream;
};

}  // namespace tutorial
