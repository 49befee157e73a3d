#pragma once

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "rx/EventStream.h"
#include "rx/Observable.h"

namespace engine::ui {
class Image;
}

namespace enemy::specific {

// The lich's protection: the player's ordinary shots push it down, and the push
// drains away over time. It shows 1 - push as the fill of its bar and publishes it
// every frame; the lich decides what an empty bar means. The bar on screen belongs
// to the battle's interface, which hands its image over when the lich arrives.
class ProtectionBar : public engine::Cloneable<ProtectionBar> {
public:
    // The bar's fill, filled from its left end; none while nothing shows it.
    engine::Ref<engine::ui::Image> healthImage;
    float forceStep = 0.05f;
    float antiForceStepPerSec = 0.1f;

    void Push() { *_currValue += forceStep; }
    void Reset() { *_currValue = 0; }
    // The published protection, consecutive equal values dropped.
    rx::Observable<float> ObserveProtection() const { return forceSubject->AsObservable().DistinctUntilChanged(); }

protected:
    void Update() override;

private:
    engine::Fresh<rx::EventStream<float>> forceSubject;
    engine::Fresh<float> _currValue;
};

}  // namespace enemy::specific
